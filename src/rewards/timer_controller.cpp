/*
 * Counts down to the timer bonus, and separately tells when a new local day has begun. InitTimer
 * starts a countdown and its reminder; the ticks publish the time left and refresh the lobby. A
 * collection parks the time in heldTime until either InitTimer drops it or an error reply restores
 * it through endHold.
 */
#include "rewards/timer_controller.h"

#include "hub/gs.h"
#include "hub/helpers.h"
#include "lobby/dashboard_ui.h"
#include "platform/notification_controller.h"

#include <QDateTime>

namespace zorvat {

namespace {

constexpr std::string_view launchDateKey = "LaunchDate";
/// The server's figure must still fit when it is counted in milliseconds.
constexpr auto longestReminderWait = std::chrono::floor<std::chrono::seconds>(std::chrono::milliseconds::max());

void refreshLobby() {
    if (DashboardUI::Inst)
        DashboardUI::Inst->ShowMagicTimers();
}

void scheduleReminder(std::chrono::seconds wait) {
    // A failed reminder is only logged, so the countdown that StartCollectChipTimer sets up next
    // still starts.
    try {
        NotificationController::Inst->ScheduleLocalNotification(
            {std::min(wait, longestReminderWait)}, "Timer Bonus",
            "Your Timer bonus is ready! Claim your bonus coins NOW 🎁");
    } catch (const std::exception& failure) {
        Log::warning("error :::::::::::::: notification local ::::::::: {}", failure.what());
    }
}

std::string countdownText(std::chrono::seconds left) {
    // Whole days are dropped, so 25 hours read 01:00:00. Under an hour the part up to the first
    // colon goes, and 00:59:05 becomes 59:05.
    const std::string clock = formatClock(left % 24h);
    return left >= 1h ? clock : clock.substr(clock.find(':') + 1);
}

QDateTime localTime(DateTime date) { return QDateTime::fromMSecsSinceEpoch(date.time_since_epoch().count()); }

DateTime midnightBefore(DateTime date) {
    const QDate day = localTime(date).date();
    return TimerController::FetchCustomDate(day.day(), day.month(), day.year());
}

} // namespace

void TimerController::onCreate() {
    listen(GS::OnErrorReply, [this](const std::string& event) {
        if (event == "collectTimerBonus")
            endHold();
    });
}

void TimerController::InitTimer(std::int64_t remainTimerSec) {
    heldTime.reset();
    tick.cancel();
    // Set here because a negative figure starts no countdown, and this value is what marks the
    // bonus as ready.
    _time = remainTimerSec;
    StartCollectChipTimer(remainTimerSec);
}

void TimerController::holdForCollection() {
    // The last tick comes a second after the offer, and would make it again.
    tick.cancel();
    heldTime = _time;
    // A value above 0 reads as not ready.
    _time = 1;
}

void TimerController::endHold() {
    // A login since the collection has restarted the countdown; the refusal changes nothing of it.
    if (!heldTime)
        return;
    _time = *std::exchange(heldTime, std::nullopt);
    refreshLobby();
}

void TimerController::StartCollectChipTimer(std::int64_t sec) {
    if (sec < 0)
        return refreshLobby();

    CollectTimeSpan = std::chrono::seconds(sec);
    scheduleReminder(CollectTimeSpan);
    tick = every(1s, [this] {
        if (!isPaused)
            UpdateCollectTimer();
    });
    // Takes the first second at once, so 10 shows as 9. The ticker must exist by now, since a
    // start at 0 cancels it here.
    UpdateCollectTimer();
}

void TimerController::UpdateCollectTimer() {
    if (CollectTimeSpan > 0s)
        CollectTimeSpan -= 1s;
    else
        tick.cancel();
    _time = CollectTimeSpan.count();
    CollectTimer = countdownText(CollectTimeSpan);
    refreshLobby();
}

bool TimerController::IsResetDaily() {
    const DateTime now = Clock::date();
    const std::optional<DateTime> stored = parseDate(Settings::getString(launchDateKey));
    // Rounded, since a day on which the clocks change is not 24 hours long.
    const auto days = std::chrono::round<std::chrono::days>(midnightBefore(now) - midnightBefore(stored.value_or(now)));
    _Days = static_cast<int>(days.count());
    if (!stored || _Days > 0)
        storeLaunchDate();
    return _Days > 0;
}

void TimerController::storeLaunchDate() {
    Settings::set(launchDateKey, localTime(Clock::date()).toUTC().toString(Qt::ISODate).toStdString());
    Settings::save();
}

DateTime TimerController::FetchCustomDate(int day, int month, int year) {
    return DateTime(std::chrono::milliseconds(QDate(year, month, day).startOfDay().toMSecsSinceEpoch()));
}

} // namespace zorvat
