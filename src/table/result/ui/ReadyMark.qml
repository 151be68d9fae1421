// Shown for a player who has chosen to play again.
import QtQuick

Rectangle {
    width: 96
    height: 30
    radius: height / 2
    color: "#148A52"
    border.color: Theme.positive
    visible: false

    Icon { x: 10; anchors.verticalCenter: parent.verticalCenter; name: "check"; size: 18; tint: Theme.text }

    Label { x: 34; height: parent.height; text: "Ready"; font.pixelSize: Theme.fontCaption }
}
