// The backdrop of the first screens, with a hand of cards reaching in from each lower corner.
import QtQuick

Item {
    anchors.fill: parent

    Backdrop {}

    CardFan {
        anchors { left: parent.left; bottom: parent.bottom; leftMargin: 70; bottomMargin: -20 }
        rotation: 24
        cardWidth: 124
        cards: ["k-10", "k-11", "k-12", "k-13", "k-1"]
    }

    CardFan {
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 70; bottomMargin: -20 }
        rotation: -24
        cardWidth: 124
        cards: ["l-10", "l-11", "l-12", "l-13", "l-1"]
    }
}
