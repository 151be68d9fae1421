/*
 * Keeps its own running angles, taken from the node at the start, and writes all three back every
 * frame, which overrides turns made elsewhere.
 */
#include "engine/behaviours/customize_rotate.h"

#include "engine/core/clock.h"

namespace zorvat {

void CustomizeRotate::onStart() { angle = {node().tilt().x, node().tilt().y, node().rotation()}; }

void CustomizeRotate::onUpdate() {
    const double turn = speed * Clock::frameTime().count() * 100;
    if (isXAxis)
        angle.x += turn;
    if (isYAxis)
        angle.y += turn;
    if (isZAxis)
        angle.z += turn;
    node().setTilt({angle.x, angle.y});
    node().setRotation(angle.z);
}

} // namespace zorvat
