#pragma once

#include "engine/core/clock.h"
#include "hub/json.h"

namespace zorvat {

/// News of somebody's win.
struct NotificationDetail {
    explicit NotificationDetail(const Json& entry);

    std::string pp;
    std::string message;
    /// Now, when the entry has no readable time.
    DateTime time;
};

/// "1 Hour 5 Minute 3 Second Ago", without the parts that are zero and without whole days.
std::string describeAge(std::chrono::seconds age);

} // namespace zorvat
