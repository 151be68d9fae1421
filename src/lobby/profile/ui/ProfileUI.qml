import QtQuick

Item {
    id: root

    // Without the card backs.
    property bool compact: false

    anchors.fill: parent

    ProfileSheet {
        id: sheet

        title: "My profile"
        panelHeight: summaryHeight + (root.compact ? 100 : 360)
        nameMargin: 64

        IconButton {
            objectName: "btnEditProfile"
            x: 156
            y: 140
            size: 52
            icon: "camera"
            color: Theme.panelTop
            edgeColor: Theme.gold
            edgeWidth: 2
            action: "updatepicture"
        }

        Item {
            objectName: "btnAvatar"
            x: 10
            y: sheet.summaryHeight - height
            width: 200
            height: 56

            GameButton { objectName: "avatarBtn"; anchors.fill: parent; text: "Avatars"; icon: "smile"; action: "avatar" }
        }

        InputField {
            objectName: "nameField"
            anchors { left: parent.left; leftMargin: sheet.detailX; right: edit.left; rightMargin: 12 }
            placeholderText: "Your name"
            visible: false
        }

        IconButton {
            id: edit

            objectName: "editNameBtn"
            anchors { right: parent.right; rightMargin: 212 }
            y: 2
            size: 52
            icon: "edit"
            action: "editname"
        }

        IconButton {
            objectName: "saveName"
            anchors.fill: edit
            icon: "check"
            color: Theme.success
            action: "editname"
            visible: false
        }

        Item {
            objectName: "DeckCardOptionsBox"
            anchors { fill: parent; topMargin: sheet.summaryHeight + 16 }

            Divider {}

            Label { y: 10; text: "Card backs"; color: Theme.gold }

            ScrollRow {
                objectName: "backCardParent"
                anchors { fill: parent; topMargin: 46 }
                spacing: Theme.gap
            }
        }
    }

    PictureSourcePopup { objectName: "profileSelectionRect" }
}
