// A line that says what the table is waiting for.
import QtQuick

Pill {
    property alias labelName: label.objectName

    anchors.horizontalCenter: parent.horizontalCenter
    width: 380
    height: 40
    visible: false

    Label { id: label; anchors.centerIn: parent }
}
