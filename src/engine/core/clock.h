#pragma once

#include "engine/core/task.h"

#include <cstdint>

namespace zorvat {

/// Milliseconds, so that dates back to the year 1 fit.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// The one source of time. The stage advances it each frame; a test advances it by hand.
class Clock {
public:
    /// Game time since the start.
    static Seconds now();
    /// The length of the current frame in game time.
    static Seconds frameTime();
    /// The device's date, which follows real time whatever the scale.
    static DateTime date();

    /// Runs one frame of `elapsed` real time, which the scale turns into game time: first the calls that
    /// fall due on either clock, in order, then the per-frame calls.
    static void advance(Seconds elapsed);
    /// Game seconds per real second. At 0 nothing that waits on game time moves; frames and real-time
    /// waits still run.
    static void setScale(double scale);
    static double scale();
    static void setDate(DateTime date);
    static void reset();

private:
    friend class Owner;
    enum class Repeat { No, Yes };
    static void schedule(std::weak_ptr<CallbackJob<>> job, Seconds delay, Repeat repeat, Time time);
};

/// The one source of chance.
class Chance {
public:
    /// From `min` up to, but without, `end`; `min` when that range is empty.
    static int range(int min, int end);
    static double between(double min, double max);
    static void seed(std::uint32_t seed);
};

} // namespace zorvat
