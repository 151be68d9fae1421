// A table seen from above, with a player in each of its seats.
pragma ComponentBehavior: Bound
import QtQuick

Item {
    id: root

    property int seats: 3
    readonly property real seatSize: Math.round(width * 0.19)

    implicitWidth: 220
    implicitHeight: Math.round(width * 0.7)

    MiniFelt {
        id: rail

        anchors { fill: parent; margins: root.seatSize / 2 }
        rim: root.width * 0.035

        CardFan {
            anchors { centerIn: parent; verticalCenterOffset: -2 }
            cards: ["c-12", "f-13", "l-1"]
            cardWidth: root.width * 0.15
            spread: 20
        }
    }

    Repeater {
        model: root.seats

        Avatar {
            required property int index
            readonly property real angle: 2 * Math.PI * index / root.seats

            x: (1 - Math.sin(angle)) * rail.width / 2
            y: (1 + Math.cos(angle)) * rail.height / 2
            size: root.seatSize
            source: "Avatars/" + index
        }
    }
}
