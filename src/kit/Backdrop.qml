// The night-blue background with its lattice; it fills its parent at any aspect ratio.
import QtQuick
import Zorvat.Engine

Item {
    anchors.fill: parent

    Picture {
        anchors.fill: parent
        source: "backdrop"
        fit: Picture.Stretch
    }

    Image {
        anchors.fill: parent
        source: Engine.assetUrl("pictures/pattern.png")
        fillMode: Image.Tile
    }
}
