import QtQuick

Popup {
    title: "Create Team Table"
    panelWidth: 684
    panelHeight: form.height + 100

    Column {
        id: form

        width: parent.width
        spacing: 16

        TableChoiceRow { objectName: "selectTeam"; label: "Team"; picture: "emoji:🛡️"; listName: "teams" }

        TableChoiceRow {
            label: "Players"
            picture: "emoji:🪑"
            listName: "players"
            model: ["Select Players", "3 Players", "4 Players", "5 Players", "6 Players"]
        }

        WagerSlider { objectName: "bet" }

        QuickStartRow {}

        GameButton { anchors.horizontalCenter: parent.horizontalCenter; width: 340; height: 68; text: "Create Table"; action: "create" }
    }
}
