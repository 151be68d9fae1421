// A downloaded banner to press, with a downloaded close button on its corner.
import QtQuick

Item {
    property alias action: banner.action

    anchors.fill: parent

    InputShield {}

    Dimmer { objectName: "dimmer" }

    Panel {
        objectName: "bg"
        anchors.centerIn: parent
        width: 886
        height: 501

        Tappable {
            id: banner

            anchors { fill: parent; margins: 3 }

            RemotePicture { objectName: "banner"; anchors.fill: parent; radius: Theme.panelRadius - 3; fit: Picture.Cover }
        }

        // The plain cross stays under the picture, in case that never comes.
        CloseButton {
            x: parent.width - 6 - width / 2
            y: 6 - height / 2

            RemotePicture { objectName: "_closeImg"; anchors.fill: parent; round: true }
        }
    }
}
