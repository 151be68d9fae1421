// The phrase picker.
import QtQuick

PackSheet {
    title: "Quick Chat"
    icon: "chat"
    emptyText: "Unlock a chat pack in the store to have something to say."
    storeText: "More Phrases"
    offer: ScrollView { objectName: "chatContainer"; anchors.fill: parent; spacing: 6 }
}
