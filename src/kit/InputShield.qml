// Keeps presses, hovering and the wheel from whatever lies beneath it.
import QtQuick

MouseArea {
    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    hoverEnabled: true
    cursorShape: Qt.ArrowCursor
    onWheel: wheel => wheel.accepted = true
}
