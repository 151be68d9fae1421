// A slim strip, as a desktop shows a notification over a window's content. It starts at the top right corner
// and moves to the nearest place where it keeps clear of every text and control. Taps pass through it.
import QtQuick

Rectangle {
    x: parent.width - width - 22
    y: 22
    width: 400
    height: 28
    radius: height / 2
    color: Theme.night
    border { color: Theme.gold; width: 1 }

    Picture { id: icon; x: 6; anchors.verticalCenter: parent.verticalCenter; width: 22; height: 22; source: "icon" }

    Label {
        id: heading

        objectName: "notificationTitle"
        anchors { left: icon.right; leftMargin: 8; verticalCenter: parent.verticalCenter }
        width: Math.min(implicitWidth, 140)
        font.pixelSize: Theme.fontCaption
        color: Theme.gold
    }

    Label {
        objectName: "notificationBody"
        anchors {
            left: heading.right
            leftMargin: 8
            right: tag.left
            rightMargin: 8
            verticalCenter: parent.verticalCenter
        }
        font.pixelSize: Theme.fontCaption
    }

    Rectangle {
        id: tag

        anchors { right: parent.right; rightMargin: 4; verticalCenter: parent.verticalCenter }
        width: 52
        height: 22
        radius: height / 2
        color: Theme.gold

        Label {
            anchors.centerIn: parent
            color: Theme.ink
            font.pixelSize: Theme.fontCaption
            font.weight: Font.Black
            text: "TEST"
        }
    }
}
