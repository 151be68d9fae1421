import QtQuick

RowButton {
    anchors.fill: parent
    action: "viewTeam"
    arrow: true

    RemotePicture { objectName: "profileImg"; x: 14; anchors.verticalCenter: parent.verticalCenter; radius: 12 }

    Label { objectName: "teamNameTxt"; x: 94; y: 12; width: figures.x - x - Theme.padding }

    Caption { id: codeCaption; x: 94; y: 44; text: "Code" }

    Caption {
        objectName: "teamCode"
        anchors { left: codeCaption.right; leftMargin: Theme.gap; right: figures.left; top: codeCaption.top }
        color: Theme.gold
    }

    Row {
        id: figures

        anchors { right: parent.right; rightMargin: 48; verticalCenter: parent.verticalCenter }
        spacing: Theme.padding

        TeamFigure { caption: "Members"; labelName: "playerCountTxt" }
        TeamFigure { caption: "Success"; labelName: "successTxt"; color: Theme.positive }
    }
}
