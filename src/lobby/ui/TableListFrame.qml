// What takes the lobby's place while the player picks a table.
import QtQuick

Item {
    id: root

    property real contentWidth

    InputShield {}

    Item {
        id: bar

        objectName: "playTableHeader"
        width: parent.width
        height: 112

        IconButton { action: "closeTableList"; icon: "back"; x: 22; anchors.verticalCenter: parent.verticalCenter }

        Title { anchors.centerIn: parent; text: "Choose Your Table"; font.pixelSize: 42 }

        Pill {
            anchors { right: parent.right; rightMargin: 22; verticalCenter: parent.verticalCenter }
            width: chips.width + 44
            height: Theme.controlHeight

            ChipAmount { id: chips; labelName: "_userPlayTableChip"; anchors.centerIn: parent; fontSize: Theme.fontHeading }
        }
    }

    Item {
        objectName: "playTableList"
        anchors { top: bar.bottom; bottom: parent.bottom; bottomMargin: 20; horizontalCenter: parent.horizontalCenter }
        width: root.contentWidth
    }
}
