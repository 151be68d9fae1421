// Taps pass through it.
import QtQuick

Rectangle {
    objectName: "testAdBanner"

    property bool atBottom
    property bool atLeft
    property bool atRight
    readonly property real margin: 12

    x: atLeft ? margin : atRight ? parent.width - width - margin : (parent.width - width) / 2
    y: atBottom ? parent.height - height - margin : margin
    z: -1
    width: 320
    height: 50
    radius: Theme.gap
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.panelTop }
        GradientStop { position: 1; color: Theme.panelBottom }
    }
    border { color: Theme.gold; width: 1 }

    Rectangle {
        id: tag

        x: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 26
        radius: 6
        color: Theme.gold

        Label { anchors.centerIn: parent; color: Theme.ink; font.pixelSize: Theme.fontCaption; font.weight: Font.Black; text: "AD" }
    }

    Label {
        objectName: "bannerText"
        anchors { left: tag.right; leftMargin: 12; right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        font.pixelSize: Theme.fontCaption
    }
}
