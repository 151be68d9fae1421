// The seat counts and the tiers of the public tables.
import QtQuick

Item {
    anchors.fill: parent

    SeatTabs {
        objectName: "tabs"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: tiers.top; bottomMargin: Theme.padding }
        actions: ["5", "4", "3", "2"]
    }

    ScrollRow {
        id: tiers

        objectName: "_parent"
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; verticalCenterOffset: 40 }
        height: 472
        spacing: 20
        // The cards run on to the edge of the screen.
        clip: false
        emptyIcon: "clock"
        emptyText: "No tables are open right now."
    }
}
