#pragma once

#include "engine/scene/component.h"

namespace zorvat {

/// Turns its node steadily while it is enabled.
class CustomizeRotate : public Component {
public:
    bool isXAxis = false;
    bool isYAxis = true;
    bool isZAxis = false;
    /// In hundreds of degrees a second.
    double speed = 1;

private:
    struct Angles {
        double x = 0;
        double y = 0;
        double z = 0;
    };

    void onStart() override;
    void onUpdate() override;

    Angles angle;
};

} // namespace zorvat
