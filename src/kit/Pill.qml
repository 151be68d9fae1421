// A dark capsule behind a name, an amount or a row of buttons.
import QtQuick

Rectangle {
    implicitWidth: 160
    implicitHeight: 44
    radius: Math.min(width, height) / 2
    color: Theme.well
    border.color: Theme.edge
    border.width: 1
}
