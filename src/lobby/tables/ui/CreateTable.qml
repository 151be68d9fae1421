import QtQuick

Popup {
    title: "Create Private Table"
    panelWidth: 684
    panelHeight: 532

    Column {
        width: parent.width
        spacing: 18

        WagerSlider { objectName: "bet" }

        Column {
            spacing: Theme.gap

            Caption { text: "SEATS AT THE TABLE"; font.letterSpacing: 1.5 }
            SeatTabs { objectName: "tabs" }
        }

        QuickStartRow {}
    }

    RewardGate {
        objectName: "createTableBtn"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        label: "Create Table"
        buttonAction: "create"
    }
}
