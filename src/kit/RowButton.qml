// A list row that can be pressed, with an optional icon, text and arrow.
import QtQuick

Tappable {
    id: root

    property string icon
    property bool arrow: text !== ""
    property alias mine: background.mine

    width: parent?.width ?? 0
    implicitHeight: 64

    ListRow {
        id: background

        height: root.height
        lit: root.hovered && !root.down
        opacity: !root.enabled ? Theme.disabledOpacity : root.down ? 0.7 : 1

        Icon {
            x: 18
            anchors.verticalCenter: parent.verticalCenter
            name: root.icon
            tint: Theme.gold
        }

        Label {
            anchors.fill: parent
            anchors.leftMargin: root.icon ? 62 : 20
            anchors.rightMargin: root.arrow ? 48 : 20
            text: root.text
        }

        Icon {
            x: parent.width - width - 16
            anchors.verticalCenter: parent.verticalCenter
            name: root.arrow ? "next" : ""
            size: 22
            tint: Theme.muted
        }
    }
}
