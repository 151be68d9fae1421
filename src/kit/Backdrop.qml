// The night-blue background with its lattice; it fills its parent at any aspect ratio.
import QtQuick

Picture {
    anchors.fill: parent
    source: "backdrop"
    pattern: "pattern"
    fit: Picture.Stretch
}
