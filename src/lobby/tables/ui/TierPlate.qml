// A glossy plate in a colour from the server; `ink` reads well on it, whatever that is.
import QtQuick

Rectangle {
    id: root

    readonly property bool light: color.a * (0.3 * color.r + 0.59 * color.g + 0.11 * color.b) > 0.58
    readonly property color ink: light ? Theme.night : Theme.text

    radius: Theme.radius
    color: Theme.well

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        border.color: Theme.edge
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.edge }
            GradientStop { position: 0.5; color: "transparent" }
            GradientStop { position: 1; color: "#26000000" }
        }
    }
}
