// Typed chat: the history, the input, and the switch for receiving.
import QtQuick

TableSheet {
    title: "Table Chat"
    icon: "keyboard"
    panelWidth: 540
    panelHeight: height - 54

    Toggle {
        id: receiving

        objectName: "customChatOnOff"
        anchors { right: parent.right; rightMargin: 24 }
        y: -58
        action: "chat"
    }

    Caption {
        anchors { right: receiving.left; rightMargin: 10; verticalCenter: receiving.verticalCenter }
        text: "Receive messages"
    }

    Divider {}

    ScrollView {
        objectName: "container"
        anchors { fill: parent; topMargin: 12; bottomMargin: send.height + 14 }
        spacing: 10
        emptyIcon: "chat"
        emptyText: "No messages yet. Say hello!"
    }

    InputField {
        objectName: "chatInputField"
        anchors { left: parent.left; right: send.left; rightMargin: 10; bottom: parent.bottom }
        placeholderText: "Type a message"
    }

    IconButton {
        id: send

        anchors { right: parent.right; bottom: parent.bottom }
        size: Theme.controlHeight
        icon: "send"
        color: Theme.gold
        iconColor: Theme.ink
        action: "onChatSend"
    }
}
