import QtQuick

ListRow {
    component Presence: Row {
        property alias text: word.text
        property alias color: dot.color

        x: 372
        y: 29
        spacing: 6

        PresenceDot { id: dot }

        Caption { id: word; height: dot.height }
    }

    component RowAction: GameButton { width: 132; height: 50; kind: "secondary" }

    BuddySummary { x: 14; width: 346 }

    Presence { objectName: "online"; text: "Online"; color: Theme.success }

    Presence { objectName: "offline"; text: "Offline"; color: Theme.muted }

    Row {
        anchors { right: parent.right; rightMargin: 14 }
        y: 14
        spacing: 10

        RowAction { objectName: "declineObj"; action: "reject"; text: "Decline"; icon: "close" }
        RowAction { objectName: "acceptObj"; action: "accept"; text: "Accept"; icon: "check"; kind: "success" }
        RowAction { objectName: "blockObj"; action: "block"; text: "Block"; icon: "block" }
        RowAction { objectName: "removeObj"; action: "remove"; text: "Remove"; icon: "trash"; kind: "danger" }
        RowAction { objectName: "unblockObj"; action: "unblock"; text: "Unblock"; kind: "primary" }
    }
}
