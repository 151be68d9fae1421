import QtQuick

Item {
    anchors.fill: parent

    InputShield {}

    Popup {
        objectName: "feedbackUI"
        title: "Feedback"

        ScrollView {
            objectName: "scrollRect"
            anchors { fill: parent; bottomMargin: send.height + 16 }
            spacing: 12
            emptyIcon: "chat"
            emptyText: "Found a problem, or have an idea?\nWe would love to hear from you."
        }

        InputField {
            objectName: "chatMessage"
            anchors { left: parent.left; right: send.left; rightMargin: 12; verticalCenter: send.verticalCenter }
            placeholderText: "Write your message"
            maximumLength: 500
        }

        GameButton {
            id: send

            anchors { right: parent.right; bottom: parent.bottom }
            width: 150
            action: "send"
            icon: "send"
            text: "Send"
        }
    }
}
