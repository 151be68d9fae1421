// A panel at the right edge, beside the buttons that open it, so that most of the table stays in sight. It
// leaves those buttons whole: their column is 60 wide, 16 from the edge.
import QtQuick

Item {
    id: root

    property alias title: heading.text
    property alias icon: symbol.name
    property alias panelWidth: panel.width
    property alias panelHeight: panel.height
    default property alias body: inside.data

    anchors.fill: parent

    InputShield {}

    Item {
        objectName: "_UI"
        anchors.fill: parent

        Dimmer { opacity: 0.55 }

        Panel {
            id: panel

            objectName: "panelRect"
            anchors { right: parent.right; bottom: parent.bottom; rightMargin: 16 + 60 + 16; bottomMargin: 20 }
            width: 460
            height: 580

            Icon { id: symbol; x: Theme.padding; y: 22; size: 32; tint: Theme.gold }
            Heading { id: heading; x: 68; y: 12; height: 52; color: Theme.gold }
            Item { id: inside; anchors { fill: parent; margins: 20; topMargin: 72 } }
            CloseButton { objectName: "closeBtn"; x: panel.width - 6 - width / 2; y: 6 - height / 2 }
        }
    }
}
