// Confetti fired from both sides of the table.
import QtQuick

Item {
    objectName: "ribbons"
    anchors.fill: parent

    Particles {
        objectName: "leftRibbon"
        kind: "confetti"
        y: parent.height * 0.1
        width: parent.width * 0.25
        height: parent.height * 0.45
    }

    Particles {
        objectName: "rightRibbon"
        kind: "confetti"
        x: parent.width - width
        y: parent.height * 0.1
        width: parent.width * 0.25
        height: parent.height * 0.45
    }
}
