// The icon and the sentence that stand in for an empty list.
import QtQuick

Item {
    id: root

    property string icon: "info"
    property alias text: label.text
    property alias labelName: label.objectName

    implicitWidth: 480
    implicitHeight: 200

    Column {
        anchors.centerIn: parent
        spacing: 16

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 88
            height: 88
            radius: 44
            color: Theme.row
            visible: root.icon !== "" && root.height >= label.height + 112

            Icon {
                anchors.centerIn: parent
                name: root.icon
                size: 44
                tint: Theme.muted
            }
        }

        Paragraph {
            id: label

            width: Math.min(root.width - 2 * Theme.padding, 520)
            color: Theme.muted
        }
    }
}
