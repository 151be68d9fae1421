// Cards spread as in a hand, around the centre of this item.
pragma ComponentBehavior: Bound
import QtQuick

Item {
    id: root

    property var cards: []
    property string folder: "Cards"
    property real cardWidth: 150
    // Degrees between neighbours.
    property real spread: 13

    implicitWidth: cardWidth
    implicitHeight: cardWidth * 1.4

    Repeater {
        model: root.cards

        Item {
            id: card

            required property int index
            required property string modelData

            anchors.fill: parent
            transform: Rotation {
                origin { x: card.width / 2; y: card.height * 1.7 }
                angle: (card.index - (root.cards.length - 1) / 2) * root.spread
            }

            Rectangle {
                x: -3
                y: 4
                width: card.width
                height: card.height
                radius: width * 0.08
                color: Theme.shadow
                antialiasing: true
            }

            Picture { anchors.fill: parent; source: root.folder + "/" + card.modelData }
        }
    }
}
