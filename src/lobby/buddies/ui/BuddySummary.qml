// A player's picture, name and chips in a row. Children are laid over the picture's corner.
import QtQuick

Item {
    id: root

    default property alias marks: corner.data

    height: 78

    Avatar { objectName: "profileImg"; y: 9 }

    Item { id: corner; x: 42; y: 51 }

    Label { objectName: "usernameTxt"; x: 76; y: 10; width: root.width - x; height: 30; maximumLineCount: 1 }

    ChipAmount { labelName: "chipsText"; x: 76; y: 42; width: root.width - x; fontSize: Theme.fontSmall }
}
