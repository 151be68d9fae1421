/*
 * Runs coroutines under a job that owns their frames. `Owner::start` ties the root sequence to a
 * new job, and each awaited sequence takes over its caller's job, so stopping that one job halts
 * the whole chain. Control passes straight from caller to awaited body and back.
 */
#include "engine/core/sequence.h"

namespace zorvat {

namespace {

struct SequenceJob final : Job {
    SequenceJob(Sequence body, Sequence::Handle handle) : sequence(std::move(body)), root(handle) {}

    Sequence sequence;
    Sequence::Handle root;
};

} // namespace

std::coroutine_handle<> Sequence::ReturnToCaller::await_suspend(Handle finished) const noexcept {
    const promise_type& promise = finished.promise();
    // A root has no caller, and a stopped job must not go on; both hand control back to whoever
    // resumed the coroutine.
    if (promise.caller && promise.job->running())
        return promise.caller;
    return std::noop_coroutine();
}

Sequence::~Sequence() {
    if (handle_)
        handle_.destroy();
}

std::coroutine_handle<> Sequence::await_suspend(Handle caller) {
    promise_type& promise = handle_.promise();
    promise.caller = caller;
    promise.job = caller.promise().job;
    if (promise.job->running())
        return handle_;
    return std::noop_coroutine();
}

void Sequence::await_resume() const {
    if (const auto failure = handle_.promise().failure)
        std::rethrow_exception(failure);
}

void Sequence::resume(Handle waiting) {
    // Held here, the frames outlive a step that cancels its own sequence.
    const auto job = std::static_pointer_cast<SequenceJob>(waiting.promise().job->shared_from_this());
    if (!job->running())
        return;
    waiting.resume();
    // Nobody awaits the root, so its failure is rethrown here, inside `contain`.
    if (job->root.done()) {
        job->stop();
        contain([&] { job->sequence.await_resume(); });
    }
}

Task Owner::start(Sequence sequence) {
    const Sequence::Handle root = sequence.handle_;
    // Read before the move below, which leaves `sequence` without a handle.
    const auto job = std::make_shared<SequenceJob>(std::move(sequence), root);
    // A plain pointer, since the job owns the frame and shared ownership would be a cycle. It must
    // be set before `resume`, which reads it.
    root.promise().job = job.get();
    const Task task = adopt(job);
    Sequence::resume(root);
    return task;
}

Async<Elapsed> delay(Seconds length, Time time) {
    return Async<Elapsed>(
        [length, time](Owner& owner, auto answer) { owner.after(length, time, [answer] { answer({}); }); });
}

Async<Elapsed> nextFrame() { return delay(0s); }

Sequence until(std::function<bool()> condition, Seconds interval, Time time) {
    while (!condition())
        co_await delay(interval, time);
}

} // namespace zorvat
