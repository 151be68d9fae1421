// A figure of a team under its caption.
import QtQuick

Column {
    property alias caption: caption.text
    property alias labelName: figure.objectName
    property alias color: figure.color

    width: 130
    spacing: 2

    Caption { id: caption }

    Label { id: figure; width: parent.width }
}
