// The logo in its sunburst.
import QtQuick

Item {
    implicitWidth: 594
    implicitHeight: 352

    Glow { anchors.centerIn: parent; size: 900; rays: true; opacity: 0.16 }

    Glow { anchors.centerIn: parent; size: 640; opacity: 0.25 }

    Picture { anchors.fill: parent; source: "logo" }
}
