#pragma once

#include <QQuickItem>

namespace zorvat {

/// Takes presses and reports enter, click and drag.
class PointerItem : public QQuickItem {
    Q_OBJECT

public:
    explicit PointerItem(QQuickItem* parent = nullptr);

    /// Finds the item that the pointer has entered. Qt's own hover stops while a button is held,
    /// and fires for items that move under a resting pointer.
    static void track(QQuickItem& root, QPointF scenePoint);
    /// The finger was lifted, or the mouse left the window.
    static void untrack();

Q_SIGNALS:
    void entered();
    void clicked();
    void dragEnded();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPointF pressedAt_;
    bool dragging_ = false;
};

} // namespace zorvat
