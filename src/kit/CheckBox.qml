// A box that is ticked or not.
import QtQuick

Choice {
    id: root

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: root.checked ? Theme.gold : Theme.well
        border.color: root.checked || root.hovered ? Theme.gold : Theme.muted
        border.width: 2

        Icon {
            anchors.centerIn: parent
            name: "check"
            size: 24
            tint: Theme.ink
            visible: root.checked
        }
    }
}
