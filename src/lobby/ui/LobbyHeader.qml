// The player, the game's name, the timer bonus, help and settings.
import QtQuick

Item {
    implicitHeight: 112

    Tappable {
        id: player

        action: "profile"
        x: 20
        anchors.verticalCenter: parent.verticalCenter
        width: 320
        height: 84

        Pill {
            anchors { fill: parent; leftMargin: 30; topMargin: 8; bottomMargin: 8 }
            radius: Theme.panelRadius
            border.color: player.hovered ? Theme.gold : Theme.edge
            opacity: player.down ? 0.7 : 1
        }

        Avatar { objectName: "profilePic"; size: parent.height }

        Label { objectName: "_userName"; x: 96; y: 13; width: parent.width - x - 16; height: 28 }

        ChipAmount { labelName: "_userChip"; x: 96; y: 44; width: parent.width - x - 16; fontSize: Theme.fontBody }
    }

    Glow { anchors.centerIn: parent; width: 520; height: 150; opacity: 0.22 }

    Title {
        anchors.centerIn: parent
        text: "ZORVAT"
        style: Text.Raised
        styleColor: Theme.ink
        font { pixelSize: 56; letterSpacing: 6 }
    }

    Row {
        anchors { right: parent.right; rightMargin: 22; verticalCenter: parent.verticalCenter }
        spacing: 12

        BonusZone {}

        IconButton { action: "help"; icon: "help" }

        IconButton { action: "setting"; icon: "settings" }
    }
}
