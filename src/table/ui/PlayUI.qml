// The card table. The top right corner stays free for the banner.
import QtQuick

Item {
    anchors.fill: parent

    Backdrop {}
    TableBoard { anchors.centerIn: parent }

    IconButton { objectName: "backBtn"; x: 18; y: 16; icon: "back"; action: "back" }
    IconButton { objectName: "settingBtn"; x: 88; y: 16; icon: "settings"; action: "setting" }

    Column {
        x: 18
        y: 86
        spacing: 10

        IconButton { objectName: "friendBtnObj"; icon: "user-plus"; action: "invite"; visible: false }
        IconButton { objectName: "scoreBtn"; icon: "crown"; action: "score" }
    }

    Tappable {
        id: code

        objectName: "PrivateTableCodeHolder"
        x: 158
        y: 18
        width: 190
        height: Theme.controlHeight
        action: "private"
        visible: false

        Pill {
            anchors.fill: parent
            border.color: Theme.gold
            scale: code.down ? 0.96 : 1

            Caption { x: 22; y: 4; text: "Table code" }
            Label { objectName: "privateTableTxt"; x: 22; y: 23; width: 120; color: Theme.gold }
            Icon { x: 146; anchors.verticalCenter: parent.verticalCenter; name: "share"; size: 26 }
        }
    }

    Label {
        objectName: "maintenanceTxt"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        color: Theme.goldLight
        font.pixelSize: Theme.fontSmall
    }

    Column {
        anchors { right: parent.right; bottom: parent.bottom; margins: 16 }
        spacing: 10

        IconButton { objectName: "chatBtnObj"; icon: "chat"; action: "chat" }
        IconButton { objectName: "emojiBtnObj"; icon: "smile"; action: "emoji" }

        IconButton {
            objectName: "customChatBtnObj"
            icon: "keyboard"
            action: "customChat"

            CountBadge {
                anchors { right: parent.right; top: parent.top; margins: -4 }
                labelName: "customChatCount"
                scale: 0
            }
        }
    }

    Item { objectName: "popups"; anchors.fill: parent }
}
