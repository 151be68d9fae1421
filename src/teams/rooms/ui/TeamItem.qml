import QtQuick

Tappable {
    id: root

    // Wide enough for the longest name that a team may have.
    width: Math.min(460, teamName.x + teamName.implicitWidth + Theme.padding)
    height: 64
    action: "viewRooms"

    Rectangle { anchors.fill: parent; radius: Theme.radius; color: root.down || root.hovered ? Theme.edge : Theme.row }

    ListRow { objectName: "active"; height: root.height; mine: true }

    RemotePicture { objectName: "profileImg"; x: 12; y: 8; width: 48; height: 48; radius: Theme.gap }

    Label {
        id: teamName

        objectName: "teamNameTxt"
        anchors.verticalCenter: parent.verticalCenter
        x: 72
        width: root.width - x - Theme.gap
    }
}
