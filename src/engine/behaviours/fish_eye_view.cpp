/*
 * Rescales the node every frame by its world distance from the mark.
 */
#include "engine/behaviours/fish_eye_view.h"

#include <algorithm>

namespace zorvat {

namespace {

constexpr double reach = 40;
constexpr double shrinkage = 0.2;

} // namespace

void fishEyeView::onUpdate() {
    const double away = std::round(distance(node().worldPosition(), center.worldPosition()) * 100) / 100;
    // At 20 units the scale is 0.9; from 40 on it stays at 0.8.
    node().setScale(1 - shrinkage * std::min(away / reach, 1.0));
}

} // namespace zorvat
