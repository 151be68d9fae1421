/*
 * Ties running work to the lifetime of an owner. The owner's list holds the jobs, each job
 * remembers its owner and its place in that list, and the handles given out hold weak pointers.
 * Ending work early or with its owner goes through Job::stop(), which unlinks the job.
 */
#include "engine/core/task.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"

#include <utility>

namespace zorvat {

void Job::stop() {
    // Clearing the owner first turns a second stop, even one from the job's own destructor, into
    // nothing.
    if (Owner* owner = std::exchange(owner_, nullptr)) {
        // The destructor may stop other jobs, so it must not run inside the erase.
        const auto self = std::move(*place_);
        owner->jobs_.erase(place_);
    }
}

bool Task::running() const {
    const auto job = job_.lock();
    return job && job->running();
}

void Task::cancel() const {
    if (const auto job = job_.lock())
        job->stop();
}

Owner::~Owner() {
    close();
    if (parent_)
        std::erase(parent_->groups_, this);
    // A group that outlives this owner must not reach for its freed list later.
    for (Owner* group : groups_)
        group->parent_ = nullptr;
}

Task Owner::after(Seconds delay, Time time, std::function<void()> call) {
    auto job = std::make_shared<CallbackJob<>>(std::move(call));
    Clock::schedule(job, delay, Clock::Repeat::No, time);
    return adopt(std::move(job));
}

Task Owner::every(Seconds period, std::function<void()> call) {
    auto job = std::make_shared<CallbackJob<>>(std::move(call));
    Clock::schedule(job, period, Clock::Repeat::Yes, Time::Game);
    return adopt(std::move(job));
}

Task Owner::everyFrame(std::function<void()> call) { return every(0s, std::move(call)); }

Task Owner::adopt(std::shared_ptr<Job> job) {
    // No list takes the job here, so it dies with the caller's last reference.
    if (closed_)
        return {};
    job->owner_ = this;
    job->place_ = jobs_.insert(jobs_.end(), job);
    return Task(job);
}

void Owner::cancelAll() {
    // Expires the guarded callbacks handed out so far.
    token_.reset();
    // Stopping a job may remove or add others, so the list is read afresh each time.
    while (!jobs_.empty())
        jobs_.back()->stop();
    for (Owner* group : groups_)
        group->cancelAll();
}

void Owner::close() {
    // Set before cancelling, so that destructors run by it cannot add work.
    closed_ = true;
    for (Owner* group : groups_)
        group->close();
    cancelAll();
}

std::weak_ptr<const void> Owner::token() {
    // Once closed, the result is an expired pointer, and a guarded call never runs.
    if (!token_ && !closed_)
        token_ = std::make_shared<char>();
    return token_;
}

TaskGroup::TaskGroup(Owner* parent) {
    parent_ = parent;
    parent->groups_.push_back(this);
}

void contain(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& failure) {
        Log::error("Handler failed: {}", failure.what());
    }
}

} // namespace zorvat
