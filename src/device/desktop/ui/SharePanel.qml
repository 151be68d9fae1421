import QtQuick

Popup {
    title: "Share"
    panelWidth: 680
    panelHeight: 440

    Picture {
        id: picture

        objectName: "picture"
        width: 72
        height: 72
    }

    Column {
        anchors { left: picture.right; leftMargin: 16; right: parent.right; verticalCenter: picture.verticalCenter }
        spacing: 4

        Heading { objectName: "subject"; width: parent.width }
        Caption { width: parent.width; text: "A stand-in for the phone's share sheet: copy the text and paste it anywhere." }
    }

    FieldFrame {
        anchors { top: picture.bottom; bottom: copy.top; topMargin: 16; bottomMargin: 20 }
        width: parent.width

        ScrollView {
            id: scroller

            anchors { fill: parent; margins: 16 }

            Paragraph {
                objectName: "message"
                width: scroller.width - Theme.scrollGutter
                horizontalAlignment: Text.AlignLeft
                font.pixelSize: 20
            }
        }
    }

    GameButton {
        id: copy

        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        text: "Copy text"
        icon: "copy"
        action: "copy"
    }
}
