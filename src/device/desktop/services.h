#pragma once

namespace zorvat {

struct Deployment;

namespace desktop {

/// Provides the services of `device/` until the stage ends.
void createServices(const Deployment& deployment);

} // namespace desktop

} // namespace zorvat
