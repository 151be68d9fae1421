import QtQuick

Item {
    anchors.fill: parent

    TeamSheet {
        objectName: "sheet"
        title: "My Teams"

        TeamBrowser {
            objectName: "browser"
            anchors.fill: parent
            emptyText: "You are not in a team yet.\nFind one or create your own under Explore."
        }
    }

    TeamInfo {
        objectName: "teamInfo"
        line: TeamFigure { caption: "Online"; labelName: "onlineTxt" }
        buttons: [
            GameButton { objectName: "EditBtn"; width: parent.width; height: 56; icon: "edit"; text: "Edit Team"; action: "edit" },
            GameButton { width: parent.width; height: 56; kind: "danger"; icon: "logout"; text: "Leave Team"; action: "leave" }
        ]
    }

    TeamSheet {
        objectName: "teamEdit"
        title: "Edit Team"
        closeAction: "closeEdit"

        TeamForm { objectName: "form"; anchors.fill: parent; submitText: "Save Changes" }
    }

    BadgeChooser { objectName: "badges" }
}
