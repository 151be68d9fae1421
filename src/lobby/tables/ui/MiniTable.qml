// A table seen from above, with a player in each of its seats.
import QtQuick

Item {
    id: root

    property int seats: 3
    readonly property real seatSize: Math.round(width * 0.19)

    implicitWidth: 220
    implicitHeight: Math.round(width * 0.7)

    Rectangle {
        anchors { fill: rail; topMargin: 6; bottomMargin: -6 }
        radius: rail.radius
        color: Theme.shadow
    }

    Rectangle {
        id: rail

        anchors { fill: parent; margins: root.seatSize / 2 }
        radius: height / 2
        gradient: Gradient {
            GradientStop { position: 0; color: "#8A5628" }
            GradientStop { position: 1; color: "#4A2A12" }
        }

        Rectangle {
            anchors { fill: parent; margins: root.width * 0.035 }
            radius: height / 2
            border { color: Theme.gold; width: 1.5 }
            gradient: Gradient {
                GradientStop { position: 0; color: "#1FA574" }
                GradientStop { position: 1; color: "#0A523E" }
            }
        }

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
