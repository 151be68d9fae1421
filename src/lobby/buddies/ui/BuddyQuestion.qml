// Another player's question, with a button for each answer.
import QtQuick

Popup {
    id: root

    property alias acceptText: accept.text
    property alias acceptAction: accept.action
    property alias declineAction: decline.action
    property alias details: extra.data

    panelWidth: 600
    panelHeight: 400 + extra.height
    closable: false

    Glow { anchors.centerIn: picture; size: 200 }

    Avatar { id: picture; objectName: "profileImg"; anchors.horizontalCenter: parent.horizontalCenter; size: 112 }

    Paragraph {
        objectName: "msgTxt"
        anchors { top: picture.bottom; topMargin: 12; bottom: extra.top; bottomMargin: 12 }
        width: parent.width
        clip: true
    }

    Column { id: extra; anchors { bottom: buttons.top; horizontalCenter: parent.horizontalCenter } }

    Row {
        id: buttons

        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        spacing: 20

        GameButton { id: decline; text: "Decline"; kind: "secondary" }
        GameButton { id: accept; text: "Accept" }
    }
}
