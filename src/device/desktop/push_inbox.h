#pragma once

#include "engine/core/event.h"

#include <map>
#include <string>

namespace zorvat {

/// Where the driver posts the push messages that a phone would receive.
struct PushInbox {
    using Data = std::map<std::string, std::string>;

    static inline Event<const Data&> onMessage;
};

} // namespace zorvat
