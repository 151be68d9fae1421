// What the switch, the check box and the radio button share: a mark with a text beside it.
import QtQuick

Tappable {
    id: root

    property real markWidth: 32
    default property alias mark: holder.data

    checkable: true
    implicitWidth: Math.max(Theme.touchSize, text ? label.x + label.implicitWidth : markWidth)
    implicitHeight: Theme.touchSize

    Item {
        id: holder

        anchors.verticalCenter: parent.verticalCenter
        width: root.markWidth
        height: 32
        scale: root.down ? 0.92 : 1
        opacity: root.enabled ? 1 : Theme.disabledOpacity
    }

    Label {
        id: label

        x: root.markWidth + 12
        width: root.width - x
        height: root.height
        text: root.text
        opacity: holder.opacity
    }
}
