#include "engine/quick/pose.h"

#include <QMatrix4x4>
#include <QtMath>

namespace zorvat {

Pose::Pose(QQuickItem& item) : QQuickTransform(&item), item_(item) { prependToItem(&item); }

void Pose::applyTo(QMatrix4x4* matrix) const {
    const QPointF centre(item_.width() / 2, item_.height() / 2);
    QTransform pose;
    pose.translate(centre.x() + offset.x(), centre.y() + offset.y());
    // The item has been rotated already; stretch it along its own axes.
    pose.rotate(item_.rotation());
    pose.scale(scale.x * qCos(qDegreesToRadians(tilt.y)), scale.y * qCos(qDegreesToRadians(tilt.x)));
    pose.rotate(-item_.rotation());
    pose.translate(-centre.x(), -centre.y());
    *matrix *= QMatrix4x4(pose);
}

} // namespace zorvat
