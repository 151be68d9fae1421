/*
 * Schedules a batch of local notifications that share one title and body.
 */
#include "platform/notification_controller.h"

namespace zorvat {

void NotificationController::ScheduleLocalNotification(const std::vector<std::chrono::milliseconds>& delays,
                                                       const std::string& title, const std::string& body) const {
    // Ids restart at 1 with each call, so the earlier batch goes first. An empty list just clears
    // the tray.
    NotificationTray::Inst->clear();
    for (int id = 0; const std::chrono::milliseconds delay : delays)
        NotificationTray::Inst->schedule({.id = ++id, .delay = delay, .title = title, .body = body});
}

} // namespace zorvat
