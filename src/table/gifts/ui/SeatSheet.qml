// A popup that sends something to one seat or to all of them.
import QtQuick

Popup {
    property alias offer: area.data

    panelWidth: 860
    panelHeight: 500
    dimmerName: "_blurBG"
    panelName: "popUp"

    Item { id: area; anchors { fill: parent; bottomMargin: buttons.height + 20 } }

    Row {
        id: buttons

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        spacing: 20

        GameButton { width: 260; text: "Send to All"; icon: "users"; kind: "secondary"; action: "all" }
        GameButton { width: 260; text: "Send"; icon: "send"; action: "send" }
    }
}
