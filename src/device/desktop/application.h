#pragma once

#include "engine/media/sprite.h"

#include <memory>

class QCoreApplication;

namespace zorvat::desktop {

/// Connects to the window system. `argc` and `argv` must outlive the result.
std::unique_ptr<QCoreApplication> makeApplication(int& argc, char** argv);
void setWindowIcon(const Sprite& icon);

} // namespace zorvat::desktop
