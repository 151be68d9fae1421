// Lays an EmptyState over a view; it costs nothing until the view is empty.
import QtQuick

Loader {
    id: root

    required property Flickable view
    required property bool empty
    // Without a text the view shows no notice.
    property string text
    property string icon: "info"

    parent: view
    width: view.width
    height: view.height
    active: empty && text !== ""

    // Qt 6.4 refuses to make a Loader's inline component bound to this file, and the lint reads this file's ids
    // only from inside a bound one.
    sourceComponent: EmptyState {
        icon: root.icon // qmllint disable unqualified
        text: root.text // qmllint disable unqualified
    }
}
