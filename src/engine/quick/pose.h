#pragma once

#include "engine/core/geometry.h"

#include <QQuickItem>

namespace zorvat {

/// What game code did to an item, applied on top of its template's layout.
class Pose final : public QQuickTransform {
public:
    explicit Pose(QQuickItem& item);

    void applyTo(QMatrix4x4* matrix) const override;
    using QQuickTransform::update;

    QPointF offset;
    Vec2 scale{1, 1};
    Vec2 tilt;

private:
    QQuickItem& item_;
};

} // namespace zorvat
