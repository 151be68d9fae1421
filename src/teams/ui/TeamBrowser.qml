// The search row over the list of teams or the search results.
import QtQuick

Item {
    property alias emptyText: teams.emptyText

    Item {
        id: searchRow

        objectName: "searchRow"
        width: parent.width
        height: Theme.controlHeight

        InputField { objectName: "searchTxt"; width: search.x - 12; icon: "search"; placeholderText: "Search teams by name" }

        GameButton { id: search; objectName: "searchBtn"; anchors.right: parent.right; width: 180; height: parent.height; text: "Search" }

        GameButton { objectName: "clearBtn"; anchors.fill: search; kind: "secondary"; icon: "close"; text: "Clear" }
    }

    TeamList {
        id: teams

        objectName: "teamParent"
        anchors { fill: parent; topMargin: searchRow.height + 16 }
        emptyIcon: "shield"
    }

    TeamList { objectName: "searchResults"; anchors.fill: teams; emptyIcon: "search"; emptyText: "No team matches your search." }
}
