#include "engine/quick/items.h"

#include <private/qqmlcontextdata_p.h>
#include <private/qqmldata_p.h>
#include <private/qquickitem_p.h>
#include <private/qquickwindow_p.h>

// Qt's private animation headers use a keyword that this build switches off.
#define emit Q_EMIT
#include <private/qquickanimation_p_p.h>
#undef emit

namespace zorvat::quick {

namespace {

/// A template's own animation would run on until the item is deleted at the end of the frame, and a script
/// in it on objects that QML already counts as gone: compiled code finds their ids, then refuses to read
/// them. Stopped here, it takes no further step. One in a group stops with the group; a behaviour's
/// changes only properties.
void stopAnimation(QObject& object) {
    auto* animation = qobject_cast<QQuickAbstractAnimation*>(&object);
    if (!animation)
        return;
    auto* state = static_cast<QQuickAbstractAnimationPrivate*>(QObjectPrivate::get(animation));
    if (!state->group && !state->disableUserControl && state->animationInstance)
        state->animationInstance->stop();
}

void silenceTree(QObject* object) {
    if (QQmlData* data = QQmlData::get(object)) {
        for (QQmlContextData* context : {data->context, data->outerContext}) {
            if (context && context->contextObject() == object)
                context->clearContextRecursively();
        }
        data->isQueuedForDeletion = true;
    }
    stopAnimation(*object);
    for (QObject* child : QObjectList(object->children()))
        silenceTree(child);
    // Anchors carry bindings of their own, but are no child of their item.
    if (auto* item = qobject_cast<QQuickItem*>(object); item && QQuickItemPrivate::get(item)->_anchors)
        silenceTree(QQuickItemPrivate::get(item)->_anchors);
}

/// Its inner items are the browser's own, and carry no type information.
bool isWebView(const QQuickItem& item) { return item.inherits("QQuickWebEngineView"); }

} // namespace

bool ownVisible(const QQuickItem& item) { return QQuickItemPrivate::get(&item)->explicitVisible; }

bool ownEnabled(const QQuickItem& item) { return QQuickItemPrivate::get(&item)->explicitEnable; }

QList<QQuickItem*> childrenOf(const QQuickItem& item) {
    return isWebView(item) ? QList<QQuickItem*>() : item.childItems();
}

QList<QQuickItem*> childrenInPaintOrder(const QQuickItem& item) {
    return isWebView(item) ? QList<QQuickItem*>() : QQuickItemPrivate::get(&item)->paintOrderChildItems();
}

// Not QQmlData::markAsDeleted: called from a handler of the item, such as a close button's, it
// leaves that handler marked as running, and Qt aborts at the deletion.
void silence(QQuickItem& item) { silenceTree(&item); }

void polish(QQuickWindow& window) { QQuickWindowPrivate::get(&window)->polishItems(); }

void freeUnusedTextures(QQuickWindow& window) {
    window.releaseResources();
    QQuickWindowPrivate::get(&window)->context->endSync();
}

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
