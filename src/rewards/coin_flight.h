#pragma once

#include "engine/engine.h"

namespace zorvat {

enum class CoinFlight {
    /// Large coins that shrink all the way to the path's end.
    Shrinking,
    /// Small coins that are gone as soon as they have turned.
    Brief,
};

/// Sends a string of coins, made under `parent`, along a path of world points.
Sequence flyCoins(Node parent, std::vector<Vec2> path, CoinFlight style);

} // namespace zorvat
