// A setting's icon and name; its controls go to the right.
import QtQuick

ListRow {
    id: root

    property alias icon: icon.name
    property alias text: label.text
    default property alias controls: controls.data

    implicitHeight: 64

    Icon { id: icon; x: 18; anchors.verticalCenter: parent.verticalCenter; tint: Theme.gold }

    Label { id: label; x: 62; width: controls.x - x; height: parent.height }

    Row {
        id: controls

        anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
        spacing: Theme.gap
    }
}
