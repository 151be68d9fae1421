#pragma once

#include "engine/engine.h"

namespace zorvat {

/// Sends a string of coins, made under `parent`, along a path of world points.
Sequence flyCoins(Node parent, std::vector<Vec2> path);

} // namespace zorvat
