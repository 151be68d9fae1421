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
};

struct Timeline {
    Ticks now{};
    Ticks frameTime{};
    double scale = 1;
    DateTime dateAtZero;
    std::multimap<Ticks, Call> timed;
    std::vector<Call> perFrame;
};

Timeline timeline;

Ticks toTicks(Seconds time) {
    // Waits can come from the server: keep any value, NaN included, representable.
    constexpr Seconds longest = std::chrono::years(100);
    return time > 0s ? std::chrono::round<Ticks>(std::min(time, longest)) : Ticks{};
}

void enqueue(Call call) {
    if (call.delay == Ticks{})
        timeline.perFrame.push_back(std::move(call));
    else
        timeline.timed.emplace(timeline.now + call.delay, std::move(call));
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

std::mt19937& generator() {
    static std::mt19937 instance(std::random_device{}());
    return instance;
}

} // namespace

Seconds Clock::now() { return timeline.now; }

Seconds Clock::frameTime() { return timeline.frameTime; }

DateTime Clock::date() { return timeline.dateAtZero + std::chrono::floor<DateTime::duration>(timeline.now); }

void Clock::setDate(DateTime date) { timeline.dateAtZero += date - Clock::date(); }

void Clock::reset() { timeline = {}; }

void Clock::setScale(double scale) { timeline.scale = std::isfinite(scale) ? std::max(scale, 0.0) : 1.0; }

double Clock::scale() { return timeline.scale; }

void Clock::advance(Seconds elapsed) {
    timeline.frameTime = toTicks(elapsed * timeline.scale);
    const Ticks end = timeline.now + timeline.frameTime;
    const auto perFrame = std::exchange(timeline.perFrame, {});

    // Each call sees its own due time, so a chain of waits does not drift with the frame rate.
    while (!timeline.timed.empty() && timeline.timed.begin()->first <= end) {
        const auto due = timeline.timed.extract(timeline.timed.begin());
        timeline.now = due.key();
        run(due.mapped());
    }
    timeline.now = end;
    for (const Call& call : perFrame)
        run(call);
}

void Clock::schedule(std::weak_ptr<CallbackJob<>> job, Seconds delay, Repeat repeat) {
    enqueue({std::move(job), toTicks(delay), repeat == Repeat::Yes});
}

int Chance::range(int min, int end) {
    return end > min ? std::uniform_int_distribution(min, end - 1)(generator()) : min;
}

double Chance::between(double min, double max) { return std::uniform_real_distribution(min, max)(generator()); }

void Chance::seed(std::uint32_t seed) { generator().seed(seed); }

} // namespace zorvat
