import QtQuick

TableSheet {
    title: "Invite Buddies"
    icon: "user-plus"
    panelWidth: 560
    panelHeight: 640

    InputField {
        objectName: "inviteFriendField"
        width: searchButton.x - Theme.gap
        placeholderText: "Search your buddies"
    }

    IconButton {
        id: searchButton

        objectName: "SearchBtn"
        anchors.right: parent.right
        size: Theme.controlHeight
        icon: "search"
        action: "search"
    }

    ScrollView { id: list; objectName: "_cellParent"; anchors { fill: parent; topMargin: 68; bottomMargin: 74 } }

    EmptyState {
        objectName: "noBuddyObj"
        anchors.fill: list
        icon: "users"
        text: "You have no buddies to invite yet."
    }

    EmptyState { objectName: "noMatchObj"; anchors.fill: list; icon: "search"; text: "No buddy has such a name."; visible: false }

    GameButton { anchors.bottom: parent.bottom; width: parent.width; icon: "send"; text: "Invite Selected"; action: "submit" }
}
