// A gold-rimmed disc with an icon or a picture, to crown a panel.
import QtQuick

Item {
    id: root

    property string icon
    property string picture
    property real size: 100

    implicitWidth: size
    implicitHeight: size

    Glow { anchors.centerIn: parent; size: root.size * 2; opacity: 0.4 }

    Panel { anchors.fill: parent; radius: height / 2; border.width: 3 }

    Icon { anchors.centerIn: parent; name: root.icon; size: root.size / 2; tint: Theme.gold }

    Picture { anchors { fill: parent; margins: root.size * 0.16 } source: root.picture }
}
