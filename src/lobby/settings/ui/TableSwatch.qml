// One table style to choose, ticked while it is the chosen one.
import QtQuick

Tappable {
    id: root

    property color felt

    implicitWidth: 72
    implicitHeight: Theme.touchSize

    Rectangle {
        anchors { fill: parent; topMargin: 4; bottomMargin: 4 }
        radius: height / 2
        scale: root.down ? 0.92 : 1
        border { color: Theme.goldDark; width: 2 }
        gradient: Gradient {
            GradientStop { position: 0; color: root.felt }
            GradientStop { position: 1; color: Qt.darker(root.felt) }
        }

        Icon { objectName: "tableSelection"; anchors.centerIn: parent; name: "check"; size: 24 }
    }
}
