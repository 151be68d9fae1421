import QtQuick

Item {
    anchors.fill: parent

    Tappable {
        id: button

        objectName: "myProfile"
        anchors.fill: parent
        action: "viewMember"
    }

    ListRow { objectName: "row"; height: parent.height; lit: button.hovered && !button.down }

    Avatar { objectName: "profileImg"; x: 12; anchors.verticalCenter: parent.verticalCenter; size: 52 }

    Label { objectName: "usernameTxt"; x: 78; width: chips.x - x - Theme.gap; height: parent.height }

    ChipAmount {
        id: chips

        labelName: "userchipTxt"
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        width: 140
    }
}
