#pragma once

#include <QList>
#include <QPointF>

class QQuickItem;
class QQuickWindow;

// What the engine asks of Qt Quick beyond its public interface.

namespace zorvat::quick {

/// The item's own `visible`, whatever its ancestors' is.
bool ownVisible(const QQuickItem& item);
/// The item's own `enabled`, whatever its ancestors' is.
bool ownEnabled(const QQuickItem& item);
/// In template order. The web view counts as having none.
QList<QQuickItem*> childrenOf(const QQuickItem& item);
/// The same, back to front.
QList<QQuickItem*> childrenInPaintOrder(const QQuickItem& item);
/// Stops the bindings, signal handlers and animations of an item that is about to be deleted.
void silence(QQuickItem& item);
/// Runs the layouts that wait for the next frame.
void polish(QQuickWindow& window);
/// Frees the textures of images that are gone, which the software renderer fails to do as it shuts down.
void freeUnusedTextures(QQuickWindow& window);
/// The frontmost item at or below `root` that would take a press at this point of the window.
QQuickItem* pressTargetAt(QQuickItem& root, QPointF scenePoint);

} // namespace zorvat::quick
