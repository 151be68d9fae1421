// A turning arc that says "wait".
import QtQuick

Item {
    id: root

    property real size: 56
    property alias tint: arc.tint

    implicitWidth: size
    implicitHeight: size

    Picture {
        id: arc

        anchors.fill: parent
        source: "spinner"
        tint: Theme.gold

        NumberAnimation on rotation {
            running: root.visible
            loops: Animation.Infinite
            from: 0
            to: 360
            duration: 900
        }
    }
}
