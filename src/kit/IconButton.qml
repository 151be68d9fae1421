// A round button that shows an icon or a picture.
import QtQuick

Tappable {
    id: root

    property string icon
    property string picture
    property real size: 60
    property color color: Theme.well
    property color edgeColor: Theme.edge
    property real edgeWidth: 1
    property color iconColor: Theme.text

    implicitWidth: size
    implicitHeight: size

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: root.hovered ? Qt.tint(root.color, Theme.row) : root.color
        border.color: root.edgeColor
        border.width: root.edgeWidth
        scale: root.down ? 0.92 : 1
        opacity: root.enabled ? 1 : Theme.disabledOpacity

        Picture {
            anchors.centerIn: parent
            width: 2 * Math.round(root.height * 0.26)
            height: width
            source: root.icon ? "Icons/" + root.icon : root.picture
            tint: root.icon ? root.iconColor : "white"
        }
    }
}
