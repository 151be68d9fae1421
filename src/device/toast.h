#pragma once

#include "engine/scene/component.h"

namespace zorvat {

/// A short message over the game that takes no input.
class Toast : public Service<Toast> {
public:
    /// Replaces the one that is showing.
    virtual void show(std::string_view text, Seconds duration) = 0;
};

} // namespace zorvat
