// Small muted text that names or explains its neighbour.
import QtQuick

Label {
    color: Theme.muted
    font.pixelSize: Theme.fontCaption
}
