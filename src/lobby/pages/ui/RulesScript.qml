import QtQuick

Popup {
    component Dot: Rectangle {
        property bool current: false

        objectName: "Rounds"
        width: 14
        height: 14
        radius: 7
        color: current ? Theme.gold : Theme.edge
    }

    title: "How to Play"
    panelWidth: 828
    panelHeight: 500
    dimmerName: "_blurBG"
    panelName: "popUp"

    Flickable {
        objectName: "sb"
        width: parent.width
        height: pages.height
        contentWidth: pages.width
        flickableDirection: Flickable.HorizontalFlick
        interactive: false
        clip: true

        Row {
            id: pages

            RulesPage {
                cards: ["f-4", "c-9", "k-13"]
                heading: "Empty your hand"
                text: "All the cards are dealt. Get rid of yours before the others do: the last player holding cards loses."
            }

            RulesPage {
                cards: ["l-3", "l-8", "l-12"]
                heading: "Follow suit"
                text: "The leader plays any card. Everyone else must play the same suit if they can. Double-tap a card to throw it."
            }

            RulesPage {
                cards: ["k-2", "k-7", "k-11"]
                heading: "A clean trick"
                text: "When everyone follows, the trick is discarded and the highest card leads next. The ace is low."
            }

            RulesPage {
                cards: ["c-5", "c-13", "f-10"]
                heading: "A broken trick"
                text: "A card of another suit ends the trick at once. Whoever played the high card picks it all up."
            }

            RulesPage {
                cards: ["l-13", "k-13", "c-13"]
                heading: "Share the pot"
                text: "Everyone who runs out of cards shares the pot. The sooner you finish, the more you win."
            }
        }
    }

    IconButton { anchors { left: parent.left; bottom: parent.bottom } action: "back"; icon: "back" }

    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 23 }
        spacing: 14

        Dot {}
        Dot {}
        Dot {}
        Dot {}
        Dot {}
    }

    IconButton { anchors { right: parent.right; bottom: parent.bottom } action: "next"; icon: "next" }
}
