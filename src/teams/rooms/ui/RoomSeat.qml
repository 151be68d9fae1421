// A seat on the rim of its parent: a button while it is free, a picture once it is taken.
import QtQuick

Item {
    id: root

    property int index: 0
    property int count: 3
    readonly property real angle: 2 * Math.PI * index / count

    x: (1 - Math.sin(angle)) * (parent?.width ?? 0) / 2 - width / 2
    y: (1 + Math.cos(angle)) * (parent?.height ?? 0) / 2 - height / 2
    width: 56
    height: 56

    IconButton {
        id: button

        objectName: "seatBtn"
        size: root.width
        action: "seat" + root.index
        icon: "plus"
        color: Theme.panelBottom
        iconColor: Theme.positive
        edgeWidth: 2

        SequentialAnimation on edgeColor {
            running: button.visible
            loops: Animation.Infinite

            ColorAnimation { from: Theme.positive; to: Theme.panelTop; duration: 900; easing.type: Easing.InQuad }
            ColorAnimation { from: Theme.panelTop; to: Theme.positive; duration: 900; easing.type: Easing.OutQuad }
        }
    }

    Avatar { objectName: "takenView"; size: root.width }
}
