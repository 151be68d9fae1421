import QtQuick

Popup {
    title: "Join Team Table"
    panelWidth: 580
    panelHeight: 440

    JoinCodeForm { y: Theme.gap }

    GameButton {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 340
        height: 68
        text: "Join Table"
        action: "join"
    }
}
