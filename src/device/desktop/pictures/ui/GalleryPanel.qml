import QtQuick

Popup {
    panelWidth: 900
    panelHeight: 620

    IconButton { id: up; size: Theme.touchSize; icon: "up"; action: "up" }

    Label {
        objectName: "location"
        anchors { left: up.right; leftMargin: 16; right: parent.right; verticalCenter: up.verticalCenter }
        color: Theme.muted
        elide: Text.ElideLeft
    }

    LazyList {
        objectName: "entries"
        anchors { fill: parent; topMargin: up.height + 14; bottomMargin: open.height + 16 }
        columns: 5
        rowHeight: 150
        emptyIcon: "gallery"
        emptyText: "There are no pictures in this folder."
    }

    InputField {
        objectName: "pathField"
        anchors { left: parent.left; right: open.left; rightMargin: 16; verticalCenter: open.verticalCenter }
        icon: "search"
        placeholderText: "Or type the path of a picture or a folder"
    }

    GameButton {
        id: open

        anchors { right: parent.right; bottom: parent.bottom }
        width: 160
        text: "Open"
        action: "open"
    }
}
