/*
 * Carries calls from the templates to the engine's nodes and components. A click goes first to
 * listeners on the button's own node, and its id to a component only when there are none. List
 * slots are filled and emptied through the row function kept in the list's state.
 */
#include "engine/quick/bridge.h"

#include "engine/core/qt_text.h"
#include "engine/core/storage.h"
#include "engine/quick/picture_item.h"
#include "engine/quick/pointer_item.h"
#include "engine/scene/node_state.h"

#include <QQmlEngine>

// Made by the build from the declarations in engine/quick/qml_types.h.
void qml_register_types_Zorvat_Engine();

namespace zorvat {

void Bridge::registerTypes() { qml_register_types_Zorvat_Engine(); }

void Bridge::act(QQuickItem* button, const QString& id) const {
    const Node node(button);
    if (!node)
        return;
    if (node.state()->clicked.hasListeners()) {
        node.state()->clicked();
        return;
    }
    // A toggle without an id reports its changes through `toggled` instead.
    if (id.isEmpty())
        return;
    if (Component* component = Components::above(node))
        contain([&] { Components::act(*component, id.toStdString()); });
    else
        Components::reportUnhandled("an item without a component", id.toStdString());
}

// The row function is copied into the capture, so it outlives a change to the list's state while
// it runs.
void Bridge::fillSlot(QQuickItem* list, QQuickItem* slot, int index) const {
    if (const NodeState* state = existingState(list); state && state->makeRow && index >= 0)
        contain([&, makeRow = state->makeRow] { makeRow(Node(slot), index); });
}

void Bridge::clearSlot(QQuickItem* slot) const {
    if (existingState(slot))
        Node(slot).destroyChildren();
}

QUrl Bridge::assetUrl(const QString& path) const {
    return QUrl::fromLocalFile(toQt((Files::assets() / path.toStdString()).string()));
}

// Being a child of the sender, the relay is deleted with it. The signal must be in the form that
// SIGNAL() yields.
SignalRelay::SignalRelay(QObject& sender, const char* signal, std::function<void()> call)
    : QObject(&sender), call_(std::move(call)) {
    connect(&sender, signal, this, SLOT(relay()));
}

void SignalRelay::relay() const { contain(call_); }

} // namespace zorvat
