/*
 * Lets callers copy text without knowing the platform's clipboard.
 */
#pragma once

#include "engine/scene/component.h"

namespace zorvat {

class Clipboard : public Service<Clipboard> {
public:
    virtual void copy(std::string_view text) = 0;
};

} // namespace zorvat
