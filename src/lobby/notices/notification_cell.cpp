/*
 * Slides one toast in, holds it, slides it back and destroys it.
 */
#include "lobby/notices/notification_cell.h"

#include "lobby/dashboard_ui.h"

namespace zorvat {

namespace {

constexpr Seconds slideTime = 0.3s;
constexpr Seconds shownTime = 10s;

} // namespace

void NotificationCell::Init(const NotificationDetail& detail) {
    // Read before the tween moves the node, since HideNotification returns there.
    sourcePos = node().position();
    node().tween().move(DashboardUI::Inst->notificationRef.position()).over(slideTime);
    profileImgLoader->LoadIMG(detail.pp);
    msgTxt.setText(detail.message);
    timeTxt.setText(describeAge(std::chrono::floor<std::chrono::seconds>(Clock::date() - detail.time)));
    after(shownTime, [this] { HideNotification(); });
}

void NotificationCell::HideNotification() {
    node().tween().move(sourcePos).over(slideTime).then([this] { HIDE(); });
}

void NotificationCell::HIDE() {
    // Without this call isNotificationAlive stays set and no further toast appears.
    DashboardUI::Inst->ReFired();
    destroy();
}

} // namespace zorvat
