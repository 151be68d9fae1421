// The ways to play: a row of tiles over a row of buttons.
import QtQuick

Item {
    SharedRow {
        id: tiles

        anchors { fill: parent; bottomMargin: buttons.height + 26 }

        ModeTile {
            width: tiles.cellWidth
            height: tiles.height
            action: "playNow"
            text: "Play Now"
            hint: "Jump into a game"
            upper: "#1FA574"
            lower: "#0A523E"
            cards: ["k-1", "l-13"]
        }

        ModeTile {
            width: tiles.cellWidth
            height: tiles.height
            action: "tableList"
            text: "Tables"
            hint: "Choose your stakes"
            upper: "#4A7CEE"
            lower: "#1F3490"
            cards: ["c-12", "f-11"]
        }

        ModeTile {
            width: tiles.cellWidth
            height: tiles.height
            action: "createTable"
            text: "Private"
            upper: "#BD3F7A"
            lower: "#621644"
            folder: "Backs"
            cards: ["0", "0"]

            SharedRow {
                id: choices

                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16 }
                spacing: 12

                GameButton { width: choices.cellWidth; height: 52; action: "createTable"; text: "Create" }

                GameButton { width: choices.cellWidth; height: 52; action: "joinTable"; text: "Join" }
            }
        }

        ModeTile {
            objectName: "teamTableOption"
            width: tiles.cellWidth
            height: tiles.height
            action: "myTeamTables"
            text: "Team Tables"
            hint: "Play with your team"
            upper: "#8B69E4"
            lower: "#402492"
            cards: ["l-10", "k-10"]
        }
    }

    SharedRow {
        id: buttons

        anchors.bottom: parent.bottom
        width: parent.width
        height: 64

        GameButton { width: buttons.cellWidth; height: buttons.height; action: "quickPlay"; text: "Quick Play"; icon: "play" }

        GameButton {
            objectName: "Deck2Option"
            width: buttons.cellWidth
            height: buttons.height
            kind: "secondary"
            action: "twoDecks"
            text: "Two Decks"
            picture: "Backs/0"
        }

        GameButton {
            id: spin

            width: buttons.cellWidth
            height: buttons.height
            kind: "secondary"
            action: "bonus"

            Row {
                anchors { centerIn: parent; verticalCenterOffset: spin.down ? 1 : -2 }
                spacing: Theme.gap

                Picture { anchors.verticalCenter: parent.verticalCenter; width: 30; height: 30; source: "emoji:🎡" }

                Label { objectName: "freeSpinText"; height: 48; text: "Free Spin"; font.weight: Font.Black }

                Label {
                    objectName: "bonusText"
                    height: 48
                    color: Theme.gold
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: Theme.fontSmall
                }
            }
        }

        GameButton {
            width: buttons.cellWidth
            height: buttons.height
            kind: "secondary"
            action: "minigame"
            text: "Red or Black"
            picture: "Suits/l"
        }
    }
}
