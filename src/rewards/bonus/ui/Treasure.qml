// A prize in a sunburst.
import QtQuick

Item {
    property alias picture: prize.source

    width: parent.width
    height: 210

    Glow { anchors.centerIn: parent; size: 360; rays: true; opacity: 0.6 }

    Glow { anchors.centerIn: parent; size: 300; opacity: 0.5 }

    Picture { id: prize; anchors.centerIn: parent; width: 220; height: 190 }
}
