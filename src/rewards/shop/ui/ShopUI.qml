import QtQuick

Popup {
    title: "Shop"
    panelWidth: 1080
    panelHeight: 640

    PageStrip {
        objectName: "shopParent"
        anchors { fill: parent; bottomMargin: -Theme.gap }
        emptyIcon: "cart"
        emptyText: "The shelves are empty. Please come back later."
    }
}
