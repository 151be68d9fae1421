// A team's badge, figures and members. A screen adds one line under the figures, and its buttons.
import QtQuick

TeamSheet {
    property alias line: line.data
    property alias buttons: buttons.data

    titleName: "teamNameTxt"
    title: "Team"

    FieldFrame {
        id: card

        width: 300
        height: parent.height

        Glow { anchors.centerIn: badge; size: 260; opacity: 0.45 }

        RemotePicture { id: badge; objectName: "teamPP"; x: (card.width - width) / 2; y: 24; width: 156; height: 156; radius: 24 }

        Divider { y: 204 }

        TeamFigure { x: 24; y: 222; caption: "Members"; labelName: "playerCapacityTxt" }
        TeamFigure { x: 176; y: 222; width: 112; caption: "Success"; labelName: "successTxt"; color: Theme.positive }

        Item { id: line; x: 24; y: 288; width: card.width - 2 * x; height: 52 }

        Column {
            id: buttons

            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16 }
            spacing: 12
        }
    }

    LazyList {
        objectName: "teamInfoContainer"
        anchors { fill: parent; leftMargin: card.width + 16 }
        rowHeight: 68
        emptyIcon: "users"
        emptyText: "This team has no members yet."
    }
}
