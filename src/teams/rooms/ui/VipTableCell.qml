// One room: a table with its boot amount, and its seats round the rim.
import QtQuick

Rectangle {
    width: 384
    height: 212
    radius: Theme.radius
    color: Theme.row

    MiniFelt { id: felt; anchors.centerIn: parent; width: 300; height: 140; rim: 9 }

    Column {
        anchors.centerIn: felt

        ChipAmount {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, 180)
            labelName: "bootAmount"
            color: Theme.text
            fontSize: Theme.fontHeading
        }

        Caption { objectName: "gameType"; anchors.horizontalCenter: parent.horizontalCenter; color: Theme.text; font.letterSpacing: 2 }
    }

    Item { objectName: "playersObj"; anchors.fill: felt }

    Rectangle {
        objectName: "startedObj"
        anchors.fill: parent
        radius: parent.radius
        color: Theme.dim

        InputShield {}

        Rectangle {
            anchors.centerIn: parent
            width: 240
            height: Theme.controlHeight
            radius: height / 2
            gradient: GoldGradient {}

            Heading { anchors.centerIn: parent; text: "Game started"; color: Theme.ink }
        }
    }
}
