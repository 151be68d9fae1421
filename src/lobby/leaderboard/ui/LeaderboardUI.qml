import QtQuick

Popup {
    component Ranking: LazyList {
        anchors { fill: parent; topMargin: 66 }
        emptyIcon: "crown"
        emptyText: "Nobody has won yet. Be the first!"
    }

    title: "Leaderboard"
    panelWidth: 820
    panelHeight: 630
    dimmerName: "_blurBG"

    TabStrip {
        anchors.horizontalCenter: parent.horizontalCenter

        TabButton { objectName: "optionsImgs"; action: "top50Winners"; text: "Overall" }
        TabButton { objectName: "optionsImgs"; action: "top50WeeklyWinners"; text: "This week" }
    }

    Ranking { objectName: "fullleaderboardParent" }

    Ranking { id: shortList; objectName: "sortleaderboardParent"; anchors.bottomMargin: ownRow.height + 12 }

    // As wide as the rows above it, which leave room for the scroll bar.
    Item { id: ownRow; objectName: "myScoresCell"; anchors.bottom: parent.bottom; width: shortList.cellWidth; height: 78 }
}
