// The frame of both pickers: what the packs offer, or a notice, above the way to the store.
import QtQuick

TableSheet {
    id: root

    property alias emptyText: notice.text
    property alias storeText: store.text
    property alias offer: area.data

    Item {
        id: area

        anchors { fill: parent; bottomMargin: store.height + 14 }

        EmptyState { id: notice; objectName: "emptyObj"; anchors.fill: parent; icon: root.icon }
    }

    GameButton {
        id: store

        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.controlHeight
        icon: "cart"
        action: "openStore"
    }
}
