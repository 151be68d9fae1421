// The name of a chat pack, above its phrases.
import QtQuick

Item {
    width: parent?.width ?? 0
    height: 32

    Caption {
        objectName: "title"
        anchors { fill: parent; leftMargin: 6 }
        font.capitalization: Font.AllUppercase
        font.letterSpacing: 1.5
    }
}
