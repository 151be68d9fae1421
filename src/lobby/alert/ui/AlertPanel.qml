// One panel of the alert: a medallion, a title and a row of buttons, which are its children.
import QtQuick

Panel {
    id: root

    property alias title: heading.text
    property alias icon: medallion.icon
    property alias picture: medallion.picture
    property alias closable: closeButton.visible
    default property alias buttons: row.data
    property alias body: inside.data

    anchors.centerIn: parent
    anchors.verticalCenterOffset: 20
    width: 620
    height: 340

    // Another panel may be open behind this one.
    InputShield {}

    Medallion {
        id: medallion

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.top
    }

    Title {
        id: heading

        y: 58
        width: root.width
        height: 48
    }

    CloseButton {
        id: closeButton

        anchors { top: parent.top; right: parent.right; margins: -22 }
        visible: false
    }

    Item {
        id: inside

        anchors { top: heading.bottom; bottom: row.top; left: parent.left; right: parent.right }
        anchors { margins: 40; topMargin: 4; bottomMargin: 16 }
    }

    Row {
        id: row

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        spacing: 20
    }
}
