#pragma once

#include "engine/scene/component.h"

#include <optional>

namespace zorvat {

/// The device's own modal message box.
class Dialog : public Service<Dialog> {
public:
    struct Choice {
        std::string label;
        /// May be empty.
        std::function<void()> chosen;
    };

    /// The back key picks `decline`, or `accept` when that is the only button.
    virtual void show(std::string_view title, std::string_view message, Choice accept,
                      std::optional<Choice> decline) = 0;
};

} // namespace zorvat
