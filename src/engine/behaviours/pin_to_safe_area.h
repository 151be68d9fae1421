#pragma once

#include "engine/scene/component.h"

namespace zorvat {

/// Templates keep their own margins, so this removes itself at once and leaves its node as it is.
class PinToSafeArea : public Service<PinToSafeArea> {
    void onCreate() override { Components::retire(*this); }
};

} // namespace zorvat
