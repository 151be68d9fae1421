// A soft light behind a prize, or a sunburst; either can be set in motion.
import QtQuick

Item {
    id: root

    property real size: 240
    property alias tint: light.tint
    property bool rays: false
    property bool animated: false

    implicitWidth: size
    implicitHeight: size

    Picture {
        id: light

        anchors.fill: parent
        source: root.rays ? "rays" : "glow"
        fit: Picture.Stretch
        tint: Theme.gold

        NumberAnimation on rotation {
            running: root.visible && root.animated && root.rays
            loops: Animation.Infinite
            from: 0
            to: 360
            duration: 24000
        }

        SequentialAnimation on opacity {
            running: root.visible && root.animated && !root.rays
            loops: Animation.Infinite

            NumberAnimation { to: 0.45; duration: 800; easing.type: Easing.InOutSine }
            NumberAnimation { to: 1; duration: 800; easing.type: Easing.InOutSine }
        }
    }
}
