import QtQuick

ListRow {
    height: 96

    NumberAnimation on opacity { from: 0; to: 1; duration: 200 }

    RemotePicture { id: art; objectName: "_img"; x: 10; y: 10; width: 76; height: 76; radius: Theme.radius }

    Heading {
        objectName: "appName"
        anchors { left: art.right; right: play.left; margins: 18; verticalCenter: parent.verticalCenter }
    }

    GameButton {
        id: play

        anchors { right: parent.right; rightMargin: 18; verticalCenter: parent.verticalCenter }
        width: 160
        height: Theme.controlHeight
        kind: "success"
        icon: "play"
        action: "openApp"
        text: "Play"
    }
}
