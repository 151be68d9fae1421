import QtQuick

Item {
    id: root

    property bool locked: false
    property bool chosen: false

    width: 106
    height: 196

    Tappable {
        id: card

        anchors.horizontalCenter: parent.horizontalCenter
        width: root.width
        height: 142
        action: "showHint"

        ListRow { height: parent.height; radius: 12; mine: root.chosen; lit: card.hovered }

        RemotePicture { objectName: "backcard"; anchors { fill: parent; margins: 7 } }

        Pill {
            anchors { right: parent.right; top: parent.top; margins: 2 }
            width: 34
            height: 34
            color: root.chosen ? Theme.success : Theme.night
            visible: root.locked || root.chosen

            Icon { anchors.centerIn: parent; name: root.chosen ? "check" : "lock"; size: 18 }
        }
    }

    Tappable {
        objectName: "message"
        anchors.fill: card
        action: "hideHint"
        visible: false

        Panel { anchors.fill: parent; radius: 12 }

        Paragraph {
            anchors.centerIn: parent
            width: parent.width - 12
            font.pixelSize: Theme.fontCaption
            text: root.locked ? "Watch a video to unlock this design" : root.chosen ? "Your cards wear this design" : "Use this design at the table"
        }
    }

    GameButton {
        id: unlock

        objectName: "WatchAdBtn"
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.touchSize
        kind: "secondary"
        text: "Free"
        icon: "video"
        action: "unlockBack"
    }

    GameButton { objectName: "Use"; anchors.fill: unlock; action: "useBack" }
}
