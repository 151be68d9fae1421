// The bar of everything that is not a game.
import QtQuick

Pill {
    id: root

    readonly property real cellWidth: (width - 2 * row.x) / (teams.visible ? 9 : 7)

    implicitHeight: 100
    radius: Theme.panelRadius

    Row {
        id: row

        x: Theme.gap

        FooterButton { width: root.cellWidth; action: "leaderboard"; text: "Leaders"; emoji: "🏆" }

        FooterButton {
            width: root.cellWidth
            action: "buddies"
            text: "Buddies"
            emoji: "🤝"

            CountBadge { labelName: "friendRequestCountTxt"; x: parent.width / 2 + 14; y: 8 }
        }

        Row {
            id: teams

            objectName: "myTeamSeachOption"

            FooterButton { width: root.cellWidth; action: "myTeam"; text: "My Teams"; emoji: "🛡️" }

            FooterButton { width: root.cellWidth; action: "teamExplore"; text: "Explore"; emoji: "🔎" }
        }

        FooterButton { width: root.cellWidth; action: "store"; text: "Store"; emoji: "🛍️" }

        FooterButton { width: root.cellWidth; action: "freechips"; text: "Free Chips"; emoji: "💰" }

        FooterButton { width: root.cellWidth; action: "moreGames"; text: "More Games"; emoji: "🎲" }

        FooterButton { width: root.cellWidth; action: "share"; text: "Share"; emoji: "📣" }

        FooterButton { width: root.cellWidth; action: "rate"; text: "Rate"; emoji: "⭐" }
    }
}
