#pragma once

namespace zorvat {

struct Deployment;

/// Puts everything that exists from the first frame on the stage.
void createScene(const Deployment& deployment);

} // namespace zorvat
