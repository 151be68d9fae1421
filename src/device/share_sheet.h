#pragma once

#include "engine/scene/component.h"

#include <filesystem>

namespace zorvat {

/// Hands a message to another app of the player's choice.
class ShareSheet : public Service<ShareSheet> {
public:
    struct Content {
        std::string subject;
        std::string text;
        std::filesystem::path picture;
    };

    virtual void share(const Content& content) = 0;
};

} // namespace zorvat
