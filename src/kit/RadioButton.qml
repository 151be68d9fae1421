// One choice among its siblings.
import QtQuick

Choice {
    id: root

    autoExclusive: true

    Pill {
        anchors.fill: parent
        border.color: root.checked || root.hovered ? Theme.gold : Theme.muted
        border.width: 2

        Rectangle {
            anchors.fill: parent
            anchors.margins: 7
            radius: height / 2
            gradient: GoldGradient {}
            visible: root.checked
        }
    }
}
