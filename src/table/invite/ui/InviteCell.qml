import QtQuick

RowButton {
    id: root

    action: "select"
    height: 78
    mine: mark.visible

    Rectangle {
        x: 16
        y: 23
        width: 32
        height: 32
        radius: 8
        color: Theme.well
        border { color: Theme.muted; width: 2 }

        Rectangle {
            id: mark

            objectName: "selectObj"
            anchors.fill: parent
            radius: parent.radius
            color: Theme.gold
            visible: false

            Icon { anchors.centerIn: parent; name: "check"; size: 24; tint: Theme.ink }
        }
    }

    BuddySummary {
        anchors { left: parent.left; leftMargin: 62; right: button.left; rightMargin: 12 }

        PresenceDot { objectName: "statusFlag" }
    }

    // Or a press on the spent button would mark the row.
    InputShield { anchors.fill: button }

    GameButton {
        id: button

        objectName: "inviteBtn"
        x: root.width - width - 14
        y: 14
        width: 112
        height: 50
        kind: "success"
        text: enabled ? "Invite" : "Invited"
        action: "inviteOne"
    }
}
