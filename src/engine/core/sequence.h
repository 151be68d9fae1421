#pragma once

#include "engine/core/task.h"

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace zorvat {

/// A coroutine that waits in game time unless told otherwise. It does nothing until `Owner::start` runs it
/// or another sequence awaits it, and it never resumes after its owner has ended.
/// Take arguments by value, and do not write one as a lambda with captures.
class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
    };

    struct promise_type {
        Job* job = nullptr;
        Handle caller;
        std::exception_ptr failure;

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Sequence();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Handle caller);
    void await_resume() const;

    /// Carries a waiting sequence on, unless it was cancelled.
    static void resume(Handle waiting);

private:
    friend class Owner;
    explicit Sequence(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// Lets a sequence await the answer of a callback. `begin` starts the work under the owner it is
/// given, which ends with the wait, and calls `answer` once, now or later.
template <class T>
class [[nodiscard]] Async {
public:
    using Answer = std::function<void(T)>;

    explicit Async(std::function<void(Owner&, Answer)> begin) : begin_(std::move(begin)) {}

    bool await_ready() const { return false; }

    bool await_suspend(Sequence::Handle waiting) {
        if (!waiting.promise().job->running())
            return true;
        begin_(owner_, owner_.guard([this, waiting](T value) {
            value_ = std::move(value);
            if (suspended_)
                Sequence::resume(waiting);
        }));
        suspended_ = !value_;
        return suspended_;
    }

    T await_resume() { return std::move(*value_); }

private:
    std::function<void(Owner&, Answer)> begin_;
    Owner owner_;
    std::optional<T> value_;
    bool suspended_ = false;
};

struct Elapsed {};

Async<Elapsed> delay(Seconds length, Time time = Time::Game);
Async<Elapsed> nextFrame();
/// Tests the condition now, then after every `interval` (by default, every frame).
Sequence until(std::function<bool()> condition, Seconds interval = 0s, Time time = Time::Game);

} // namespace zorvat
