// A track that fills with gold from the left.
import QtQuick

Pill {
    id: root

    property real value: 0

    implicitWidth: 240
    implicitHeight: 14

    Rectangle {
        width: Math.max(height, root.width * Math.min(1, root.value))
        height: root.height
        radius: height / 2
        gradient: GoldGradient {}
        visible: root.value > 0
    }
}
