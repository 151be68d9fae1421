#pragma once

#include "engine/engine.h"

namespace zorvat {

/// The countdown to the timer bonus. It stands still while the app is in the background;
/// the server's next word sets it right.
class TimerController : public Service<TimerController> {
public:
    void InitTimer(std::int64_t remainTimerSec);
    /// Keeps the bonus from being offered again until the server restarts the countdown, or refuses the collection.
    void holdForCollection();
    void AfterCollectChipStartTimer() { ++_index; }

    /// Whether a new day has begun since "LaunchDate", which then moves to now.
    bool IsResetDaily();
    static void storeLaunchDate();
    /// Local midnight at the start of that day.
    static DateTime FetchCustomDate(int day, int month, int year);

    /// Seconds left; the bonus is ready at 0 or less.
    std::int64_t _time = 0;
    /// "MM:SS", or "HH:MM:SS" from an hour up.
    std::string CollectTimer;
    std::int64_t _index = 0;
    int _Days = 0;

private:
    void onCreate() override;
    void onPause(bool paused) override { isPaused = paused; }

    void StartCollectChipTimer(std::int64_t sec);
    void UpdateCollectTimer();
    /// Offers the bonus again as it was before the collection.
    void endHold();

    std::chrono::seconds CollectTimeSpan{};
    Task tick;
    bool isPaused = false;
    /// What `_time` was when a collection began, until the server answers it.
    std::optional<std::int64_t> heldTime;
};

} // namespace zorvat
