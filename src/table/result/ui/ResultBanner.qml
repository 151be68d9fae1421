// The ribbon across the top of the result: gold under a trophy for a win, red for a loss.
pragma ComponentBehavior: Bound
import QtQuick

Item {
    id: root

    property bool won
    property alias labelName: label.objectName

    width: 420
    height: 72

    Picture {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: -8 }
        width: 88
        height: 88
        source: root.won ? "emoji:🏆" : "emoji:💔"
    }

    Repeater {
        model: [-46, root.width - 44]

        Rectangle {
            required property real modelData

            x: modelData
            y: 18
            width: 90
            height: 60
            radius: 8
            rotation: modelData < 0 ? -8 : 8
            antialiasing: true
            color: root.won ? "#B87A10" : "#841B24"
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 14
        border.color: root.won ? "#FFF0B8" : "#FFB0B0"
        border.width: 2
        gradient: Gradient {
            GradientStop { position: 0; color: root.won ? Theme.goldLight : "#F46B6B" }
            GradientStop { position: 1; color: root.won ? Theme.goldDark : "#C22B34" }
        }
    }

    Title {
        id: label

        anchors.fill: parent
        color: root.won ? Theme.ink : Theme.text
        font.pixelSize: 46
    }
}
