#pragma once

#include "engine/core/event.h"

#include <map>
#include <string>

namespace zorvat {

/// Where the device's push messages arrive, on the main thread.
struct PushInbox {
    using Data = std::map<std::string, std::string>;

    static inline Event<const Data&> onMessage;
};

} // namespace zorvat
