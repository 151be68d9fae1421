#include "engine/quick/items.h"

#include <private/qqmldata_p.h>
#include <private/qquickitem_p.h>
#include <private/qquickwindow_p.h>

namespace zorvat::quick {

bool ownVisible(const QQuickItem& item) { return QQuickItemPrivate::get(&item)->explicitVisible; }

bool ownEnabled(const QQuickItem& item) { return QQuickItemPrivate::get(&item)->explicitEnable; }

QList<QQuickItem*> childrenInPaintOrder(const QQuickItem& item) {
    return QQuickItemPrivate::get(&item)->paintOrderChildItems();
}

void silence(QQuickItem& item) { QQmlData::markAsDeleted(&item); }

void polish(QQuickWindow& window) { QQuickWindowPrivate::get(&window)->polishItems(); }

QQuickItem* pressTargetAt(QQuickItem& root, QPointF scenePoint) {
    if (!root.isVisible() || !root.isEnabled())
        return nullptr;
    const auto isInside = [&] { return root.contains(root.mapFromScene(scenePoint)); };
    if (root.clip() && !isInside())
        return nullptr;

    const auto children = childrenInPaintOrder(root);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (QQuickItem* target = pressTargetAt(**child, scenePoint))
            return target;
    }
    // A text asks for presses on behalf of its links, but lets them through.
    const bool takesPresses = (root.acceptedMouseButtons() & Qt::LeftButton) && !root.inherits("QQuickText");
    return takesPresses && isInside() ? &root : nullptr;
}

} // namespace zorvat::quick
