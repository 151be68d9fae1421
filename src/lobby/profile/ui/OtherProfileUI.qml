import QtQuick

ProfileSheet {
    title: "Player profile"
    panelHeight: summaryHeight + 184
    pictureY: 40

    Row {
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        spacing: 20

        GameButton { objectName: "addBuddyObj"; width: 260; text: "Add buddy"; icon: "user-plus"; action: "addBuddy" }
        GameButton { objectName: "removeBuddyObj"; width: 260; kind: "danger"; text: "Remove buddy"; icon: "trash"; action: "removeBuddy" }
        GameButton { objectName: "invitedBtn"; width: 260; text: "Invited"; icon: "check"; enabled: false }
        GameButton { objectName: "chatBtn"; kind: "secondary"; text: "Chat"; icon: "chat"; action: "chat" }
    }
}
