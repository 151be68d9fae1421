import QtQuick

Pill {
    width: parent?.width ?? 0
    height: 40

    Label {
        objectName: "phrase"
        anchors { fill: parent; leftMargin: 16; rightMargin: 12 }
        font.pixelSize: Theme.fontSmall
    }
}
