// The red cross on a popup's corner.
import QtQuick

IconButton {
    action: "close"
    icon: "close"
    size: 56
    color: Theme.danger
    edgeColor: Theme.text
    edgeWidth: 2
}
