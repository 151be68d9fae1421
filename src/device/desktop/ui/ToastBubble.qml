// At the top edge, clear of the seats and the hand. Taps pass through it.
import QtQuick

Rectangle {
    anchors { top: parent.top; topMargin: 12; horizontalCenter: parent.horizontalCenter }
    z: 1
    width: message.width + 2 * Theme.padding
    height: Math.max(Theme.touchSize, message.height + 2 * Theme.gap)
    radius: Theme.panelRadius
    color: Theme.night
    border { color: Theme.gold; width: 1 }

    Paragraph {
        id: message

        objectName: "toastText"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, 560)
        maximumLineCount: 3
        lineHeight: 1
        font { pixelSize: 20; weight: Font.Bold }
    }
}
