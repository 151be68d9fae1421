// An emoji to send.
import QtQuick

Tappable {
    id: root

    width: 92
    height: width
    action: "sendEmoji"

    ListRow {
        height: root.height
        lit: root.hovered
        scale: root.down ? 0.92 : 1

        Picture { objectName: "emoji"; anchors { fill: parent; margins: 12 } }
    }
}
