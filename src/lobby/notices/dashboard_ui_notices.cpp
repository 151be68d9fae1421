/*
 * Shows news in the lobby one toast at a time, and turns a pending notification into an alert or a
 * request popup. New entries go to the front of notificationList, and FIRED shows the first that
 * is recent enough. NotificationCell calls ReFired when its toast has gone, which frees the place
 * and tries again after a pause.
 */
#include "hub/gs.h"
#include "lobby/alert/alert_ui.h"
#include "lobby/buddies/buddy_req_cell.h"
#include "lobby/dashboard_ui.h"
#include "lobby/notices/notification_cell.h"
#include "table/play_ui.h"

namespace zorvat {

namespace {

constexpr auto oldestNews = 24h;
constexpr Seconds pauseBetweenToasts = 5s;

} // namespace

void DashboardUI::ShowNotification(const Json& entry) {
    notificationList.push_front(entry);
    FIRED();
}

void DashboardUI::ShowNotificationArray(const Json& entries) {
    const std::span<const Json> items = itemsOf(entries);
    notificationList.insert(notificationList.begin(), items.begin(), items.end());
    FIRED();
}

void DashboardUI::FIRED() {
    while (!notificationList.empty() && !isNotificationAlive && GS::Inst->currentState == UIState::Dashboard) {
        const NotificationDetail detail(notificationList.front());
        if (Clock::date() - detail.time <= oldestNews) {
            create<NotificationCell>(notificationParent)->Init(detail);
            // The shown entry moves to the back, so the news goes round, and a lone entry repeats,
            // until it is over 24 hours old and is dropped.
            notificationList.push_back(notificationList.front());
            isNotificationAlive = true;
        }
        notificationList.pop_front();
    }
}

void DashboardUI::ReFired() {
    isNotificationAlive = false;
    after(pauseBetweenToasts, [this] { FIRED(); });
}

void DashboardUI::checkNotificationData() {
    // Emptied as it is read, so that a second call does not act on the same payload.
    const Json payload = std::exchange(GS::Inst->notificationData, {}).value_or(Json());
    const std::string type = checkSTRINGParseAndGetValue(payload, "type");
    if (type == "PLAY_REFUNDED")
        AlertUI::Inst->InitAlert(checkSTRINGParseAndGetValue(payload, "message"));
    else if (type == "FRIEND_REQUEST_SESSION")
        PlayUI::AddBuddyRequestArrive(payload, BuddyReqCell::FriendRequest);
    else if (type == "PLAY_INVITATION")
        PlayUI::AddBuddyRequestArrive(payload, BuddyReqCell::PlayInvitation);
}

} // namespace zorvat
