// The places of one seat count, by screen slot.
pragma ComponentBehavior: Bound
import QtQuick

Item {
    id: root

    // For each slot, the centre of its seat, and the centre and angle of its trick card.
    required property var places

    anchors.fill: parent

    Repeater {
        model: root.places

        // Marks an empty seat.
        Pill {
            required property var modelData

            objectName: "_" + root.places.length + "userRef"
            x: modelData.seat[0] - width / 2
            y: modelData.seat[1] - height / 2
            width: 84
            height: width
            visible: false

            Icon { anchors.centerIn: parent; name: "user-plus"; size: 36; tint: Theme.muted }
        }
    }

    Repeater {
        model: root.places

        Item {
            required property var modelData

            objectName: "_" + root.places.length + "deckCardRef"
            x: modelData.card[0]
            y: modelData.card[1]
            rotation: modelData.card[2]
        }
    }
}
