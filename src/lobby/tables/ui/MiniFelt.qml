// The rail and the felt of a small table, seen from above.
import QtQuick

Item {
    id: root

    // The width of the rail.
    property real rim: 8

    Rectangle {
        anchors { fill: parent; topMargin: 6; bottomMargin: -6 }
        radius: height / 2
        color: Theme.shadow
    }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        gradient: Gradient {
            GradientStop { position: 0; color: "#8A5628" }
            GradientStop { position: 1; color: "#4A2A12" }
        }
    }

    Rectangle {
        anchors { fill: parent; margins: root.rim }
        radius: height / 2
        border { color: Theme.gold; width: 1.5 }
        gradient: Gradient {
            GradientStop { position: 0; color: "#1FA574" }
            GradientStop { position: 1; color: "#0A523E" }
        }
    }
}
