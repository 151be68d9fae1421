// Lays an EmptyState over a view; it costs nothing until the view is empty.
import QtQuick

Loader {
    id: root

    required property Flickable view
    required property bool empty

    parent: view
    width: view.width
    height: view.height
    active: empty && view.emptyText !== "" // qmllint disable type

    sourceComponent: EmptyState {
        icon: root.view.emptyIcon // qmllint disable unqualified
        text: root.view.emptyText // qmllint disable unqualified
    }
}
