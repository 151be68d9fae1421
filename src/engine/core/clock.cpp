#include "engine/core/clock.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <utility>

namespace zorvat {

namespace {

// Whole ticks, so that ten waits of 0.1 s end exactly with one of 1 s.
using Ticks = std::chrono::microseconds;

struct Call {
    std::weak_ptr<CallbackJob<>> job;
    Ticks delay;
    bool repeats;
    Time time;
};

/// The calls that wait on one of the two clocks.
struct Line {
    Ticks now{};
    std::multimap<Ticks, Call> timed;
};

struct Timeline {
    Line game;
    Line real;
    Ticks frameTime{};
    double scale = 1;
    /// The date when real time was zero.
    DateTime dateAtZero;
    std::vector<Call> perFrame;
};

Timeline timeline;

Ticks toTicks(Seconds time) {
    // Waits can come from the server: keep any value, NaN included, representable.
    constexpr Seconds longest = std::chrono::years(100);
    return time > 0s ? std::chrono::round<Ticks>(std::min(time, longest)) : Ticks{};
}

Line& lineOf(Time time) { return time == Time::Real ? timeline.real : timeline.game; }

void enqueue(Call call) {
    if (call.delay == Ticks{}) {
        timeline.perFrame.push_back(std::move(call));
        return;
    }
    Line& line = lineOf(call.time);
    line.timed.emplace(line.now + call.delay, std::move(call));
}

void run(const Call& call) {
    const auto job = call.job.lock();
    if (!job || !job->running())
        return;
    if (call.repeats)
        enqueue(call);
    else
        job->stop();
    contain(job->call);
}

/// One clock's passage through the current frame.
struct Span {
    Line& line;
    Ticks start;
    Ticks length;

    Ticks end() const { return start + length; }
    bool hasDue() const { return !line.timed.empty() && line.timed.begin()->first <= end(); }
    /// How far into the frame the next call falls due, from 0 to 1.
    double nextDue() const {
        return length > Ticks{} ? static_cast<double>((line.timed.begin()->first - start).count()) /
                                      static_cast<double>(length.count())
                                : 1;
    }
    void moveTo(double part) { line.now = std::max(line.now, start + std::chrono::round<Ticks>(length * part)); }
};

std::mt19937& generator() {
    static std::mt19937 instance(std::random_device{}());
    return instance;
}

} // namespace

Seconds Clock::now() { return timeline.game.now; }

Seconds Clock::frameTime() { return timeline.frameTime; }

DateTime Clock::date() { return timeline.dateAtZero + std::chrono::floor<DateTime::duration>(timeline.real.now); }

void Clock::setDate(DateTime date) { timeline.dateAtZero += date - Clock::date(); }

void Clock::reset() { timeline = {}; }

void Clock::setScale(double scale) { timeline.scale = std::isfinite(scale) ? std::max(scale, 0.0) : 1.0; }

double Clock::scale() { return timeline.scale; }

void Clock::advance(Seconds elapsed) {
    timeline.frameTime = toTicks(elapsed * timeline.scale);
    Span game{timeline.game, timeline.game.now, timeline.frameTime};
    Span real{timeline.real, timeline.real.now, toTicks(elapsed)};
    const auto perFrame = std::exchange(timeline.perFrame, {});

    // Each call sees its own due time, so a chain of waits does not drift with the frame rate. The two
    // clocks pass through the frame side by side, so a call on either finds the other where it would be.
    for (;;) {
        const bool gameDue = game.hasDue();
        const bool realDue = real.hasDue();
        if (!gameDue && !realDue)
            break;
        const bool takeReal = realDue && (!gameDue || real.nextDue() < game.nextDue());
        Span& due = takeReal ? real : game;
        Span& other = takeReal ? game : real;
        const double part = due.nextDue();
        const auto call = due.line.timed.extract(due.line.timed.begin());
        due.line.now = call.key();
        other.moveTo(part);
        run(call.mapped());
    }
    timeline.game.now = game.end();
    timeline.real.now = real.end();
    for (const Call& call : perFrame)
        run(call);
}

void Clock::schedule(std::weak_ptr<CallbackJob<>> job, Seconds delay, Repeat repeat, Time time) {
    enqueue({std::move(job), toTicks(delay), repeat == Repeat::Yes, time});
}

int Chance::range(int min, int end) {
    return end > min ? std::uniform_int_distribution(min, end - 1)(generator()) : min;
}

double Chance::between(double min, double max) { return std::uniform_real_distribution(min, max)(generator()); }

void Chance::seed(std::uint32_t seed) { generator().seed(seed); }

} // namespace zorvat
