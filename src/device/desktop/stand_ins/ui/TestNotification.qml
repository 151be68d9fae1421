// At the top edge, clear of the hand. Taps pass through it.
import QtQuick

Rectangle {
    anchors { top: parent.top; topMargin: 8; horizontalCenter: parent.horizontalCenter }
    width: 500
    height: 72
    radius: Theme.radius
    color: Theme.night
    border { color: Theme.gold; width: 1 }

    Picture { x: 12; y: 12; width: 48; height: 48; source: "icon" }
    Label { objectName: "notificationTitle"; x: 74; y: 8; width: 270; color: Theme.gold }
    Caption { anchors { right: parent.right; rightMargin: 16 } y: 12; text: "Test notification" }
    Label { objectName: "notificationBody"; x: 74; y: 38; width: 418; font.pixelSize: Theme.fontCaption }
}
