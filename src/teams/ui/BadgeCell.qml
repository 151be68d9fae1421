// One picture of the badge chooser.
import QtQuick

Tappable {
    id: root

    width: 98
    height: 98

    ListRow { height: root.height; lit: root.hovered }

    Picture { objectName: "image"; anchors { fill: parent; margins: 10 } scale: root.down ? 0.92 : 1 }
}
