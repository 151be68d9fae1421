#pragma once

#include "engine/scene/node.h"

namespace zorvat {

/// Makes the game's side of every vendor service. The hub and the services of `device/` must exist.
void createPlatformAdapters(const Node& parent);

} // namespace zorvat
