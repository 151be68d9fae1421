import QtQuick

Item {
    id: root

    anchors.fill: parent

    InputShield {}

    Tappable {
        objectName: "_BG"
        anchors.fill: parent
        action: "close"

        Dimmer {}
    }

    Item { objectName: "topRef"; anchors.centerIn: parent }
    Item { objectName: "bottomRef"; anchors { centerIn: parent; verticalCenterOffset: root.height * 1.2 } }

    PrivateSheet {
        objectName: "privateMain"
        width: 632
        height: 384
        title: "Private Table"

        PrivateChoice { createAction: "create"; joinAction: "join" }
    }

    PrivateSheet {
        objectName: "privateObj"
        width: 684
        height: 424
        closeAction: "privateclose"

        Title { objectName: "privateTitle"; y: -64; width: parent.width; height: 52; text: "Create Private Table" }
        Title { objectName: "SelectTitle"; y: -64; width: parent.width; height: 52; text: "Select Table" }

        WagerSlider { objectName: "bet"; caption: "" }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 176
            spacing: Theme.padding

            CheckBox { objectName: "playersCheck"; autoExclusive: true; text: "3 Players"; action: "0" }
            CheckBox { objectName: "playersCheck"; autoExclusive: true; text: "4 Players"; action: "1" }
            CheckBox { objectName: "playersCheck"; autoExclusive: true; text: "5 Players"; action: "2" }
            CheckBox { objectName: "playersCheck"; autoExclusive: true; text: "6 Players"; action: "3" }
        }

        GameButton {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            text: "Play Now"
            action: "playnow"
        }
    }

    PrivateSheet {
        objectName: "joinObj"
        width: 580
        height: 432
        title: "Join Private Table"
        closeAction: "joinclose"

        JoinCodeForm { y: Theme.gap }

        GameButton {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            text: "Join Table"
            action: "jointable"
        }
    }
}
