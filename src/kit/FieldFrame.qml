// The sunken background of a field, edged in gold while it is in use.
import QtQuick

Rectangle {
    property bool active: false

    radius: 14
    color: Theme.well
    border.color: active ? Theme.gold : Theme.edge
    border.width: active ? 2 : 1
    opacity: enabled ? 1 : Theme.disabledOpacity
}
