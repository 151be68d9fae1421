import QtQuick

Popup {
    component View: Item { anchors { fill: parent; topMargin: 64 } }

    title: "Buddies"
    panelWidth: 840
    panelHeight: 640
    dimmerName: "_blurBG"
    panelName: "popUp"

    TabStrip {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 440

        TabButton { objectName: "MainTab"; action: "friends"; text: "My Buddies" }
        TabButton { objectName: "MainTab"; action: "addfriends"; text: "Add Buddies" }
    }

    View {
        objectName: "FriendListUI"

        TabStrip {
            width: parent.width
            height: Theme.touchSize

            TabButton { objectName: "optionsImgs"; action: "allfriend"; text: "Friends"; fontSize: Theme.fontSmall }
            TabButton { objectName: "optionsImgs"; action: "block"; text: "Blocked"; fontSize: Theme.fontSmall }
            TabButton { objectName: "optionsImgs"; action: "request"; text: "Requests"; fontSize: Theme.fontSmall }
        }

        ScrollView { id: list; objectName: "scrollDataObj"; anchors { fill: parent; topMargin: 60 } }

        EmptyState { objectName: "noDataObj"; labelName: "msgText"; anchors.fill: list; icon: "users" }
    }

    View {
        objectName: "AddFriendUI"

        InputField {
            id: field

            objectName: "friendNameTxt"
            width: searchButton.x - 12
            rightPadding: 56
            icon: "search"
            placeholderText: "Player name"
        }

        IconButton {
            objectName: "clearTextObj"
            anchors { right: field.right; rightMargin: 4; verticalCenter: field.verticalCenter }
            size: Theme.touchSize
            color: "transparent"
            edgeWidth: 0
            icon: "close"
            action: "clear"
            visible: false
        }

        GameButton { id: searchButton; anchors.right: parent.right; width: 160; height: field.height; text: "Search"; action: "search" }

        ScrollView { id: results; objectName: "searchResults"; anchors { fill: parent; topMargin: 68; bottomMargin: 70 } }

        EmptyState { objectName: "searchHint"; anchors.fill: results; icon: "user-plus"; text: "Find players by their name." }

        EmptyState { objectName: "searchErrorObj"; anchors.fill: results; icon: "search"; text: "No player has such a name."; visible: false }

        GameButton {
            objectName: "ShareObj"
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: 380
            height: 56
            kind: "secondary"
            icon: "share"
            text: "Invite friends to the game"
            action: "inviteFriend"
        }
    }
}
