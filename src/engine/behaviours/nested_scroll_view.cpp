/*
 * Decides once per drag which of two nested scroll views follows it, and turns off the other's
 * `interactive` property until the drag ends. The pointer is only listened to when there is a
 * scroll view above. A press on this node stores its point, the first move that is long enough
 * picks the view, and a release, a new press or disabling restores the suspended one.
 */
#include "engine/behaviours/nested_scroll_view.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QStyleHints>

#include <utility>

namespace zorvat {

namespace {

ScrollView scrollViewAbove(const Node& node) {
    ScrollView found;
    for (Node above = node.parent(); above && !found; above = above.parent()) {
        if (above.item()->inherits(ScrollView::kind.qtClass))
            static_cast<Node&>(found) = above;
    }
    return found;
}

bool covers(const Node& node, Vec2 worldPoint) {
    const QQuickItem* canvas = Stage::canvas().item();
    // World points count from the canvas centre with y up, Qt's from the top left with y down.
    const QPointF point = canvas->boundingRect().center() + QPointF(worldPoint.x, -worldPoint.y);
    return node.item()->contains(node.item()->mapFromItem(canvas, point));
}

} // namespace

void NestedScrollView::onCreate() {
    outerScroll = scrollViewAbove(node());
    if (outerScroll)
        listen(Stage::onPointer, [this](Stage::PointerPhase phase, Vec2 point) { onPointer(phase, point); });
}

void NestedScrollView::onPointer(Stage::PointerPhase phase, Vec2 point) {
    switch (phase) {
    case Stage::PointerPhase::Press:
        // Restores a view still suspended from a press whose release never arrived.
        endDrag();
        if (enabled() && covers(node(), point))
            enteringDrag = point;
        break;
    case Stage::PointerPhase::Move:
        // Less than this is the tremor of a tap, which neither view takes for a drag.
        if (enteringDrag && distance(point, *enteringDrag) >= QGuiApplication::styleHints()->startDragDistance())
            assignDrag(point - *enteringDrag);
        break;
    case Stage::PointerPhase::Release:
        endDrag();
        break;
    }
}

void NestedScrollView::assignDrag(Vec2 travel) {
    enteringDrag.reset();
    // With a horizontal outer view, a travel of (30, 10) suspends this node, and (10, 30) suspends
    // the outer view.
    const bool sendToOuter = outerScroll.horizontal() == (std::abs(travel.x) > std::abs(travel.y));
    const Node& other = sendToOuter ? node() : outerScroll;
    // A view that was not interactive must not become so at the release.
    if (other.item()->property("interactive").toBool()) {
        suspended = other;
        suspended.set("interactive", false);
    }
}

void NestedScrollView::endDrag() {
    enteringDrag.reset();
    std::exchange(suspended, {}).set("interactive", true);
}

} // namespace zorvat
