// A seat's name and chips, reaching out from behind its picture to one side.
import QtQuick

Pill {
    id: root

    // "Left" or "Right".
    required property string side
    readonly property real textX: side === "Left" ? 16 : 56

    x: side === "Left" ? parent.width / 2 - width : parent.width / 2
    y: 12
    width: 176
    height: 54
    radius: 22
    color: "#E60B1126"

    Label {
        objectName: "playerNameTxt" + root.side
        x: root.textX
        y: 4
        width: 108
        font.pixelSize: 17
    }

    ChipAmount { x: root.textX; y: 27; width: 108; labelName: "playerChipTxt" + root.side; fontSize: 17 }
}
