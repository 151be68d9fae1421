// The frame of a pack in the store: its name, what it holds, and the way to unlock it.
import QtQuick

Rectangle {
    id: root

    property alias title: heading.text
    property bool unlocked: false
    default property alias contents: area.data

    width: 260
    height: 456
    radius: Theme.radius
    border { width: unlocked ? 2 : 1; color: unlocked ? Theme.success : Theme.edge }
    gradient: Gradient {
        GradientStop { position: 0; color: root.unlocked ? "#17805C" : "#43399A" }
        GradientStop { position: 0.45; color: "#1E2A58" }
    }

    Icon { x: 16; y: 18; name: root.unlocked ? "check" : "lock"; size: 24; tint: root.unlocked ? Theme.positive : Theme.gold }

    Heading { id: heading; objectName: "title"; x: 48; y: 8; width: parent.width - 62; height: 44 }

    Item { id: area; anchors { fill: parent; margins: 12; topMargin: 58; bottomMargin: 122 } }

    Item {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 14 }
        height: 102

        Item {
            anchors.fill: parent
            visible: !owned.visible

            Paragraph {
                objectName: "watchAdInfo"
                width: parent.width
                height: 44
                text: "24 Hours Only"
                color: Theme.muted
                lineHeight: 1
                font.pixelSize: Theme.fontCaption
            }

            GameButton {
                objectName: "watchAdTxt"
                anchors.bottom: parent.bottom
                width: parent.width
                height: Theme.controlHeight
                icon: enabled ? "video" : "clock"
                action: "watchAd"
                text: "Watch Ad"
            }
        }

        Pill {
            id: owned

            objectName: "purchasedObj"
            anchors.bottom: parent.bottom
            width: parent.width
            height: Theme.controlHeight
            visible: false

            Heading { anchors.centerIn: parent; text: "Owned"; color: Theme.positive }
        }
    }
}
