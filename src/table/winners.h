#pragma once

#include "hub/json.h"

#include <vector>

namespace zorvat {

/// The seats that an event names as finished, first to last. Empty when an item is no integer.
std::optional<std::vector<int>> readWinners(const Json& data);

} // namespace zorvat
