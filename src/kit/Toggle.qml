// An on/off switch.
import QtQuick

Choice {
    id: root

    markWidth: 72

    Pill {
        anchors.centerIn: parent
        width: root.markWidth
        height: 40
        color: root.checked ? Theme.success : Theme.well

        Behavior on color { ColorAnimation { duration: Theme.quick } }

        Rectangle {
            x: root.checked ? 36 : 4
            y: 4
            width: 32
            height: 32
            radius: 16
            color: root.checked ? Theme.text : Theme.muted

            Behavior on x { NumberAnimation { duration: Theme.quick; easing.type: Easing.OutQuad } }
        }
    }
}
