// The emoji picker.
import QtQuick

PackSheet {
    title: "Emoji"
    icon: "smile"
    panelHeight: 506
    emptyText: "Unlock an emoji pack in the store to show how you feel."
    storeText: "More Emoji"
    offer: ScrollGrid { objectName: "container"; anchors.fill: parent; spacing: 10 }
}
