// Taps pass through it.
import QtQuick

Rectangle {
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
    color: Theme.night
    border { color: Theme.edge; width: 1 }

    Caption { objectName: "bannerText"; anchors.centerIn: parent }
}
