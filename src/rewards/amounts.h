#pragma once

#include "engine/engine.h"

namespace zorvat {

/// "1,000 Coins"
std::string coinsText(std::int64_t amount);

/// Hands `show` the whole amounts on the way from one to another, for two seconds.
Tween countUp(Owner& owner, std::int64_t from, std::int64_t to, std::function<void(std::int64_t)> show);

} // namespace zorvat
