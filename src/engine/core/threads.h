#pragma once

#include <functional>

namespace zorvat {

/// Callable from any thread. Wrap the call in `Owner::guard` if it captures a component.
void postToMain(std::function<void()> call);

/// Runs `work` on a worker thread. It must touch neither the scene nor the log.
void runInBackground(std::function<void()> work);

} // namespace zorvat
