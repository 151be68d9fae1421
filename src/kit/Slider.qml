// A horizontal slider that moves in whole steps.
import QtQuick
import QtQuick.Templates as T

T.Slider {
    id: root

    implicitWidth: 360
    implicitHeight: Theme.touchSize
    stepSize: 1
    snapMode: T.Slider.SnapAlways
    focusPolicy: Qt.NoFocus

    background: ProgressBar {
        y: (root.height - height) / 2
        height: implicitHeight
        value: (root.handle.x + root.handle.width / 2) / Math.max(1, root.width)
        opacity: root.enabled ? 1 : Theme.disabledOpacity
    }

    handle: Rectangle {
        x: root.visualPosition * (root.width - width)
        y: (root.height - height) / 2
        width: 38
        height: 38
        radius: 19
        color: root.enabled ? Theme.text : Theme.muted
        border.color: root.enabled ? Theme.goldDark : Theme.panelTop
        border.width: 5
        scale: root.pressed ? 1.15 : 1
    }
}
