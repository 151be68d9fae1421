// A picture over a word, in the lobby's bottom bar.
import QtQuick

Tappable {
    id: root

    property string emoji

    implicitHeight: 100

    Rectangle {
        anchors { fill: parent; margins: 6 }
        radius: Theme.radius
        color: root.down ? Theme.highlight : root.hovered ? Theme.row : "transparent"
    }

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.down ? 16 : 14
        width: 44
        height: 44
        source: "emoji:" + root.emoji
    }

    Label {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 13 }
        text: root.text
        font.pixelSize: Theme.fontSmall
    }
}
