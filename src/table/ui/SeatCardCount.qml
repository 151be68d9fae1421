// A small card back that says how many cards a seat holds.
import QtQuick

Rectangle {
    property alias labelName: label.objectName

    y: 60
    width: 30
    height: 36
    radius: 5
    color: "#A81F36"
    border.color: Theme.text
    border.width: 2

    Label { id: label; anchors.centerIn: parent; font.pixelSize: Theme.fontCaption; font.weight: Font.Black }
}
