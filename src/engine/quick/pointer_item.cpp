/*
 * Finds the item under a moving pointer and tells clicks from drags. The last point and the item
 * entered last are shared by all pointer items, and untrack() clears both so that the next touch
 * counts as new.
 */
#include "engine/quick/pointer_item.h"

#include "engine/quick/items.h"

#include <QGuiApplication>
#include <QPointer>
#include <QStyleHints>

#include <optional>

namespace zorvat {

namespace {

QPointer<PointerItem> underPointer;
std::optional<QPointF> lastPoint;

} // namespace

PointerItem::PointerItem(QQuickItem* parent) : QQuickItem(parent) { setAcceptedMouseButtons(Qt::LeftButton); }

// An unchanged point is ignored, so an item sliding under a resting pointer is not entered.
void PointerItem::track(QQuickItem& root, QPointF scenePoint) {
    if (std::exchange(lastPoint, scenePoint) == scenePoint)
        return;
    auto* target = qobject_cast<PointerItem*>(quick::pressTargetAt(root, scenePoint));
    if (std::exchange(underPointer, target) != target && target)
        Q_EMIT target->entered();
}

void PointerItem::untrack() {
    underPointer = nullptr;
    lastPoint.reset();
}

void PointerItem::mousePressEvent(QMouseEvent* event) {
    pressedAt_ = event->scenePosition();
    dragging_ = false;
}

// Once the distance is reached, the press stays a drag even if the pointer returns.
void PointerItem::mouseMoveEvent(QMouseEvent* event) {
    dragging_ |= QLineF(pressedAt_, event->scenePosition()).length() >= qGuiApp->styleHints()->startDragDistance();
}

void PointerItem::mouseReleaseEvent(QMouseEvent*) {
    if (dragging_)
        Q_EMIT dragEnded();
    else
        Q_EMIT clicked();
}

} // namespace zorvat
