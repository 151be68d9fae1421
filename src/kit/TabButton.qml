// One tab of a TabStrip, which sizes it and draws the marker behind it.
import QtQuick

Tappable {
    id: root

    // Screens disable the chosen tab, so that it cannot be chosen twice.
    property bool selected: !enabled
    property int fontSize: 20

    width: parent?.tabWidth ?? 0
    height: parent?.height ?? 0

    Label {
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        text: root.text
        color: root.parent?.current === root ? Theme.ink : root.hovered ? Theme.text : Theme.muted
        scale: root.down ? 0.94 : 1
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 14
        font.pixelSize: root.fontSize
        font.weight: Font.Black

        Behavior on color { ColorAnimation { duration: Theme.quick } }
    }
}
