import QtQuick

Popup {
    title: "Join Private Table"
    panelWidth: 580
    panelHeight: 440

    JoinCodeForm { y: Theme.gap }

    RewardGate {
        objectName: "joinTableBtn"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        label: "Join Table"
        buttonAction: "join"
    }
}
