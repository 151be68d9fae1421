#pragma once

#include "engine/core/task.h"
#include "engine/core/threads.h"

namespace zorvat {

/// Wraps a handler for a service that answers on any thread. It runs on the main one, if `owner` still lives.
template <class Handler>
auto onMainThread(Owner& owner, Handler handler) {
    return [guarded = owner.guard(std::move(handler))](auto... answer) {
        postToMain([guarded, answer...] { guarded(answer...); });
    };
}

} // namespace zorvat
