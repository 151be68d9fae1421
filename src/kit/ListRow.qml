// The background of one row in a list; the player's own row is edged in gold.
import QtQuick

Rectangle {
    property bool mine: false
    property bool lit: false

    width: parent?.width ?? 0
    implicitHeight: 78
    radius: Theme.radius
    color: mine ? Theme.highlight : lit ? Theme.edge : Theme.row
    border.color: Theme.gold
    border.width: mine ? 1.5 : 0
}
