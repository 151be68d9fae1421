// The red counter on a button's corner.
import QtQuick

Rectangle {
    property alias text: label.text
    property alias labelName: label.objectName

    implicitWidth: Math.max(height, label.implicitWidth + 14)
    implicitHeight: 26
    radius: height / 2
    color: Theme.danger

    Label {
        id: label

        anchors.centerIn: parent
        font.pixelSize: Theme.fontCaption
        font.weight: Font.Black
    }
}
