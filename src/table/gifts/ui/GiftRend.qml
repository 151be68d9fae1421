// A gift with its price.
import QtQuick

Tappable {
    id: root

    property bool selected: false

    width: 124
    height: 152
    action: "chooseGift"

    ListRow {
        height: root.height
        mine: root.selected
        lit: root.hovered
        scale: root.down ? 0.95 : 1

        Glow { anchors.centerIn: picture; size: 124; opacity: 0.6; visible: root.selected }

        Picture {
            id: picture

            objectName: "GiftIcon"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 16
            width: 80
            height: width
        }

        Pill {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
            width: 104
            height: 34

            ChipAmount { anchors.centerIn: parent; labelName: "priceText"; fontSize: Theme.fontSmall }
        }

        Rectangle {
            x: parent.width - width - 6
            y: 6
            width: 26
            height: width
            radius: width / 2
            color: Theme.gold
            visible: root.selected

            Icon { anchors.centerIn: parent; name: "check"; size: 18; tint: Theme.ink }
        }
    }
}
