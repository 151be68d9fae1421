// One tier of the table list.
import QtQuick

Rectangle {
    id: root

    width: 264
    height: 452
    radius: Theme.panelRadius
    border { color: Qt.alpha(circle.tint, 0.7); width: 2 }
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.tint(Theme.panelTop, Qt.alpha(circle.tint, 0.45)) }
        GradientStop { position: 1; color: Theme.panelBottom }
    }

    Picture {
        id: circle

        objectName: "circle"
        anchors.centerIn: table
        width: root.width - 8
        height: width
        source: "glow"
    }

    TierPlate {
        id: titlePlate

        objectName: "titleLabel"
        x: 14
        y: 14
        width: root.width - 2 * x
        height: 54

        Heading {
            objectName: "Title"
            anchors { fill: parent; leftMargin: 12; rightMargin: 12 }
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.fontSmall
            color: titlePlate.ink
        }
    }

    MiniTable { id: table; objectName: "table"; anchors.horizontalCenter: parent.horizontalCenter; y: 82 }

    Caption { anchors.horizontalCenter: parent.horizontalCenter; y: 248; text: "BOOT AMOUNT"; font.letterSpacing: 1.5 }

    TierPlate {
        id: bootPlate

        objectName: "BootAmountLbl"
        x: 32
        y: 274
        width: root.width - 2 * x
        height: 50
        radius: height / 2

        ChipAmount {
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - Theme.padding)
            labelName: "bootAmount"
            fontSize: Theme.fontHeading
            color: bootPlate.ink
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 338
        spacing: 6

        Icon { name: "users"; size: 22; tint: Theme.positive }
        Label { objectName: "activePlayers"; color: Theme.positive; font.pixelSize: Theme.fontSmall }
        Label { text: "playing"; color: Theme.muted; font.pixelSize: Theme.fontSmall }
    }

    // The whole card joins, not only its button.
    Tappable { anchors.fill: parent; action: "playTable" }

    GameButton {
        anchors { left: titlePlate.left; right: titlePlate.right; bottom: parent.bottom; bottomMargin: 14 }
        text: "Play"
        icon: "play"
        action: "playTable"
    }
}
