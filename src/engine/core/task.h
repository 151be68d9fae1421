#pragma once

#include <chrono>
#include <functional>
#include <list>
#include <memory>
#include <type_traits>
#include <vector>

namespace zorvat {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

/// The clock that a wait follows: game time, which the clock's scale slows or stops, or real time,
/// which only the driver's speed changes. The link and the waits that docs/architecture.md lists take real time.
enum class Time { Game, Real };

class Owner;
class Sequence;
template <class... Args>
class Event;

/// Something that goes on over time. Only its owner keeps it alive; whoever drives it holds a
/// weak pointer and locks that for each step, so a job may stop itself.
class Job : public std::enable_shared_from_this<Job> {
public:
    Job() = default;
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;
    virtual ~Job() = default;

    bool running() const { return owner_ != nullptr; }
    void stop();

private:
    friend class Owner;
    Owner* owner_ = nullptr;
    std::list<std::shared_ptr<Job>>::iterator place_;
};

template <class... Args>
struct CallbackJob final : Job {
    explicit CallbackJob(std::function<void(Args...)> function) : call(std::move(function)) {}
    std::function<void(Args...)> call;
};

/// A handle for ending one job early. Dropping the handle changes nothing.
class Task {
public:
    Task() = default;
    explicit Task(std::weak_ptr<Job> job) : job_(std::move(job)) {}

    bool running() const;
    void cancel() const;

private:
    std::weak_ptr<Job> job_;
};

/// Owns delayed calls, sequences, subscriptions and requests, and ends them when it ends.
/// Every component is one.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner();

    /// A delay of zero means the next frame.
    Task after(Seconds delay, std::function<void()> call) { return after(delay, Time::Game, std::move(call)); }
    Task after(Seconds delay, Time time, std::function<void()> call);
    /// In game time. The first call comes after one period.
    Task every(Seconds period, std::function<void()> call);
    Task everyFrame(std::function<void()> call);
    /// Runs the sequence at once, up to its first wait.
    Task start(Sequence sequence);

    template <class... Args>
    Task listen(Event<Args...>& event, std::type_identity_t<std::function<void(Args...)>> call) {
        auto job = std::make_shared<CallbackJob<Args...>>(std::move(call));
        event.add(job);
        return adopt(std::move(job));
    }

    /// Wraps a callback for somebody else to keep: it does nothing once this owner's work has ended.
    template <class Function>
    auto guard(Function call) {
        return [alive = token(), call = std::move(call)](auto&&... args) {
            if (!alive.expired())
                call(std::forward<decltype(args)>(args)...);
        };
    }

    Task adopt(std::shared_ptr<Job> job);
    void cancelAll();
    /// Cancels everything and refuses new work.
    void close();

private:
    friend class Job;
    friend class TaskGroup;
    std::weak_ptr<const void> token();

    std::list<std::shared_ptr<Job>> jobs_;
    std::shared_ptr<const void> token_;
    Owner* parent_ = nullptr;
    std::vector<Owner*> groups_;
    bool closed_ = false;
};

/// A member that groups some of its component's work, so that it can be cancelled together:
/// `TaskGroup pendingHides{this};`
class TaskGroup : public Owner {
public:
    explicit TaskGroup(Owner* parent);
};

/// Runs one handler. A failure is logged and ends that handler only.
void contain(const std::function<void()>& handler);

} // namespace zorvat
