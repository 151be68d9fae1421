#pragma once

#include "engine/scene/component.h"

namespace zorvat {

/// Notifications that the device shows at a later time.
class NotificationTray : public Service<NotificationTray> {
public:
    struct Notification {
        int id = 0;
        std::chrono::milliseconds delay{};
        std::string title;
        std::string body;
        std::string bigIcon = "app_icon";
        std::string channel = "default";
        /// RRGGBBAA.
        std::string colour = "000000FF";
        /// With the default sound, vibration and lights.
        bool alerts = true;
    };

    /// Throws when the device refuses.
    virtual void schedule(const Notification& notification) = 0;
    /// Both the pending and the shown ones.
    virtual void clear() = 0;
};

} // namespace zorvat
