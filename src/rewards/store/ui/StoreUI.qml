import QtQuick

Popup {
    component Shelf: Item {
        anchors { fill: parent; topMargin: 68 }
    }

    title: "Store"
    panelWidth: 1124
    panelHeight: 630
    dimmerName: "UI"

    TabStrip {
        anchors.horizontalCenter: parent.horizontalCenter

        TabButton { objectName: "optionsImgs"; action: "chat"; text: "Chat packs" }
        TabButton { objectName: "optionsImgs"; action: "emoji"; text: "Emoji packs" }
    }

    GameButton {
        objectName: "freeChipsBtn"
        anchors.right: parent.right
        width: 190
        height: 52
        kind: "secondary"
        picture: "coin"
        action: "watch"
        text: "Free Chips"
    }

    Shelf {
        objectName: "Packs"

        ScrollRow {
            objectName: "chatStoreCellParent"
            anchors.fill: parent
            emptyIcon: "chat"
            emptyText: "There are no chat packs at the moment."
        }
    }

    Shelf {
        objectName: "Packs"

        ScrollRow {
            objectName: "emojiStoreCellParent"
            anchors.fill: parent
            emptyIcon: "smile"
            emptyText: "There are no emoji packs at the moment."

            EmojiPackCell { objectName: "emojiCells"; title: "Smiles"; first: 0 }
            EmojiPackCell { objectName: "emojiCells"; title: "Moods"; first: 12 }
            EmojiPackCell { objectName: "emojiCells"; title: "Gestures"; first: 24 }
            EmojiPackCell { objectName: "emojiCells"; title: "Party"; first: 36 }
        }
    }
}
