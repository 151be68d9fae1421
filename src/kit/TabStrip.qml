// A pill of equally wide TabButtons, whose gold marker slides to the selected one.
import QtQuick

Pill {
    id: root

    default property alias tabs: row.data

    implicitWidth: 180 * row.buttons.length
    implicitHeight: 52

    Rectangle {
        id: marker

        // In tabs rather than units, so that a change of width does not start a slide.
        property real place: 0

        x: place * row.tabWidth + 4
        y: 4
        width: row.tabWidth - 8
        height: root.height - 8
        radius: height / 2
        visible: row.current !== null
        gradient: GoldGradient {}

        Behavior on place {
            id: slide

            enabled: false

            NumberAnimation { duration: 300; easing.type: Easing.OutQuint }
        }
    }

    Row {
        id: row

        readonly property var buttons: Array.from(children).filter(child => child.selected !== undefined)
        readonly property var selection: buttons.filter(button => button.selected)
        readonly property real tabWidth: width / Math.max(1, buttons.length)
        property Item current: null

        // Disabling the whole strip disables every tab; that is not a choice.
        function follow() {
            if (!enabled || selection.length > 1)
                return;
            current = selection[0] ?? null;
            if (current) {
                marker.place = buttons.indexOf(current);
                slide.enabled = true;
            }
        }

        anchors.fill: parent
        onSelectionChanged: follow()
        onEnabledChanged: follow()
    }
}
