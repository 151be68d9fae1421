import QtQuick

ListRow {
    id: root

    implicitHeight: parent?.rowHeight ?? 66

    Picture {
        objectName: "winnerTag"
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 54
        height: 54
    }

    Avatar { objectName: "player"; x: 76; anchors.verticalCenter: parent.verticalCenter; size: 52 }

    Label {
        objectName: "playerName"
        anchors { left: parent.left; leftMargin: 142; right: ready.left; rightMargin: Theme.gap }
        height: root.height
    }

    ReadyMark {
        id: ready

        objectName: "waitingObj"
        anchors { right: prize.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
    }

    ChipAmount {
        id: prize

        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        width: 140
        labelName: "playerChips"
        fontSize: 24
        color: Theme.positive
    }
}
