// One of the sliding panels of PrivateUI.
import QtQuick

Panel {
    id: root

    property alias title: heading.text
    property alias closeAction: closeButton.action
    default property alias body: inside.data

    anchors.centerIn: parent

    InputShield {}

    Title { id: heading; y: 12; width: root.width; height: 52 }

    Item { id: inside; anchors { fill: parent; margins: Theme.padding; topMargin: 76 } }

    CloseButton { id: closeButton; x: root.width - width / 2 - 6; y: 6 - height / 2 }
}
