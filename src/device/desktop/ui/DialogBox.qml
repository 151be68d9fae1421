import QtQuick

Popup {
    title: "Notice"
    closable: false
    panelWidth: 620
    panelHeight: 124 + scroller.height + buttons.height

    ScrollView {
        id: scroller

        width: parent.width
        height: Math.min(message.height, 380)

        Paragraph {
            id: message

            objectName: "message"
            width: scroller.width
            leftPadding: Theme.padding
            rightPadding: Theme.padding
            topPadding: Theme.gap
            bottomPadding: Theme.gap
        }
    }

    Row {
        id: buttons

        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        spacing: Theme.padding

        GameButton { objectName: "decline"; kind: "secondary" }
        GameButton { objectName: "accept" }
    }
}
