#pragma once

#include "engine/core/sequence.h"

namespace zorvat {

/// Waits a second, then for as long as it takes until a request would reach the server.
/// A video's reward often arrives while the app is still reconnecting after its time in the background.
Sequence linkUsable();

} // namespace zorvat
