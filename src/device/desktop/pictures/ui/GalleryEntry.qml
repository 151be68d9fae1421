// A picture or a folder.
import QtQuick

Item {
    anchors.fill: parent

    Tappable {
        id: entry

        objectName: "entry"
        anchors.fill: parent

        ListRow { height: parent.height; lit: entry.hovered && !entry.down }

        Picture { id: preview; objectName: "thumbnail"; anchors { fill: parent; margins: 10; bottomMargin: 38 } }

        Picture { objectName: "symbol"; anchors.centerIn: preview; width: 72; height: 72 }

        Caption {
            anchors { left: preview.left; right: preview.right; bottom: parent.bottom; bottomMargin: 10 }
            text: entry.text
            color: Theme.text
            elide: Text.ElideMiddle
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
