#pragma once

#include "device/notification_tray.h"

namespace zorvat {

class NotificationController : public Service<NotificationController> {
public:
    /// Replaces all of the app's notifications by one for each delay. Throws when the device refuses.
    void ScheduleLocalNotification(const std::vector<std::chrono::milliseconds>& delays, const std::string& title,
                                   const std::string& body) const;

private:
    void onStart() override { NotificationTray::Inst->clear(); }
};

} // namespace zorvat
