// A picture, or without a thumbnail a folder.
import QtQuick

Item {
    anchors.fill: parent

    Tappable {
        id: entry

        property string thumbnail

        objectName: "entry"
        anchors.fill: parent

        ListRow { height: parent.height; lit: entry.hovered && !entry.down }

        Image {
            id: preview

            anchors { fill: parent; margins: 10; bottomMargin: 38 }
            source: entry.thumbnail
            sourceSize: Qt.size(256, 256)
            fillMode: Image.PreserveAspectFit
            asynchronous: true
        }

        Picture {
            anchors.centerIn: preview
            width: 76
            height: 76
            source: entry.thumbnail ? "" : "emoji:📁"
        }

        Caption {
            anchors { left: preview.left; right: preview.right; bottom: parent.bottom; bottomMargin: 10 }
            text: entry.text
            color: Theme.text
            elide: Text.ElideMiddle
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
