// A picture that the game code downloads, with a spinner for the wait.
import QtQuick

Item {
    id: root

    property alias source: picture.source
    property alias round: picture.round
    property alias radius: picture.radius
    property alias fit: picture.fit
    property real inset: 0

    implicitWidth: 64
    implicitHeight: 64

    Picture {
        id: picture

        objectName: "icon"
        anchors.fill: parent
        anchors.margins: root.inset
    }

    Spinner {
        objectName: "preloader"
        anchors.centerIn: parent
        size: Math.min(56, root.width / 2, root.height / 2)
        visible: false
    }
}
