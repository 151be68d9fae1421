#pragma once

#include "engine/core/event.h"
#include "hub/json.h"

namespace zorvat {

/// Where the analytics adapter picks up the game's events.
struct Analytics {
    /// An event's name and its parameters, which are always an object.
    static inline Event<std::string_view, const Json&> onEvent;
};

} // namespace zorvat
