import QtQuick

Item {
    anchors.fill: parent

    TeamSheet {
        objectName: "sheet"
        title: "Explore Teams"

        TabStrip {
            id: tabs

            anchors.horizontalCenter: parent.horizontalCenter

            TabButton { objectName: "optionsImgs"; text: "Join"; action: "join"; enabled: false }
            TabButton { objectName: "optionsImgs"; text: "Search"; action: "search" }
            TabButton { objectName: "optionsImgs"; text: "Create"; action: "create" }
        }

        TeamBrowser {
            id: browser

            objectName: "browser"
            anchors { fill: parent; topMargin: tabs.height + 16 }
            emptyText: "There are no teams to suggest right now.\nWhy not create your own?"
        }

        Item {
            objectName: "joinRow"
            y: browser.y
            width: parent.width
            height: Theme.controlHeight

            InputField { objectName: "joinCodeField"; width: join.x - 12; icon: "keyboard"; placeholderText: "Have a team code? Enter it here" }

            GameButton { id: join; anchors.right: parent.right; width: 180; height: parent.height; text: "Join Team"; action: "joinTeamViaCode" }
        }

        TeamForm { objectName: "form"; anchors.fill: browser; submitText: "Create Team" }
    }

    TeamInfo {
        objectName: "teamInfo"
        line: Label { objectName: "activityTxt"; anchors.fill: parent }
        buttons: GameButton { objectName: "JoinBtn"; width: parent.width; icon: "user-plus"; text: "Join Team"; action: "joinTeam" }
    }

    BadgeChooser { objectName: "badges" }
}
