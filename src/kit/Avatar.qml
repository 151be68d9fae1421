// A player's round picture in a gold ring.
import QtQuick

RemotePicture {
    id: root

    property real size: 60
    property color ringColor: Theme.gold

    implicitWidth: size
    implicitHeight: size
    source: "no-avatar"
    round: true
    fit: Picture.Cover
    inset: 1

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.color: root.ringColor
        border.width: Math.max(2, Math.round(root.width / 26))
    }
}
