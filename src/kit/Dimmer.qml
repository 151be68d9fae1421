// Darkens the screen behind a popup.
import QtQuick

Rectangle {
    anchors.fill: parent
    color: Theme.dim
}
