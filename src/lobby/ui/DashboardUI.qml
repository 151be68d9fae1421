// Popups become children of the root, so nothing here has a `z` that would lift it over them.
import QtQuick

Item {
    id: root

    readonly property real contentWidth: Math.min(width - 120, 1440)

    anchors.fill: parent

    InputShield {}

    Backdrop {}

    Picture { objectName: "BG"; anchors.fill: parent; fit: Picture.Cover }

    Item {
        anchors { top: header.bottom; bottom: footer.top; horizontalCenter: parent.horizontalCenter }
        width: root.contentWidth

        LobbyModes {
            objectName: "Body"
            anchors.centerIn: parent
            width: parent.width
            height: Math.min(parent.height - 56, 560)
        }
    }

    LobbyHeader { id: header; objectName: "Header"; width: parent.width }

    LobbyFooter {
        id: footer

        objectName: "Footer"
        anchors { bottom: parent.bottom; bottomMargin: 20; horizontalCenter: parent.horizontalCenter }
        width: root.contentWidth
    }

    Particles {
        id: sparks

        objectName: "ParticlesObj"
        anchors.fill: parent
        kind: "sparks"

        // A burst in the frame in which the lobby appears would be lost.
        SequentialAnimation {
            running: sparks.visible

            PauseAnimation { duration: 150 }
            ScriptAction { script: sparks.burst(50) }
        }
    }

    // Winner toasts wait above the screen and drop over the game's name.
    Item {
        objectName: "notificationParent"
        x: root.width / 2 - 30
        y: -60

        Item { objectName: "notificationRef"; y: header.height / 2 - parent.y }
    }

    TableListFrame { objectName: "playTableObj"; anchors.fill: parent; contentWidth: root.contentWidth }

    Pill {
        anchors { horizontalCenter: parent.horizontalCenter; top: header.bottom; topMargin: -24 }
        width: notice.implicitWidth + 40
        height: 26
        color: Theme.danger
        visible: notice.text !== ""

        Label { id: notice; objectName: "maintanaceTxt"; anchors.centerIn: parent; font.pixelSize: Theme.fontSmall }
    }

    Item { objectName: "loadPrefebTrans"; anchors.fill: parent }

    Item { objectName: "collectParent"; anchors.fill: parent }

    Particles { objectName: "chipsBlast"; anchors.centerIn: parent; width: 240 }

    // The coins' way from the middle of the screen to the coin in the header.
    Item { objectName: "_curvebonusRef"; anchors.centerIn: parent }
    Item { objectName: "_curvebonusRef"; x: root.width * 0.32; y: root.height * 0.56 }
    Item { objectName: "_curvebonusRef"; x: root.width * 0.16; y: root.height * 0.36 }
    Item { objectName: "_curvebonusRef"; x: 128; y: 70 }
}
