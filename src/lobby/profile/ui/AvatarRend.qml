import QtQuick

Tappable {
    id: root

    property bool watchAd: false

    width: 124
    height: 140
    action: "buyAvatar"

    ListRow { height: parent.height; lit: root.hovered && !root.down }

    Picture {
        objectName: "avatar"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.down ? 12 : 10
        width: 84
        height: 84
        round: true
    }

    Pill {
        id: price

        objectName: "coinObj"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 6 }
        height: 32

        Row {
            anchors.centerIn: parent
            spacing: 5

            Picture {
                anchors.verticalCenter: parent.verticalCenter
                width: root.watchAd ? 18 : 22
                height: width
                source: root.watchAd ? "Icons/video" : "coin"
            }

            Label {
                objectName: "priceText"
                color: root.watchAd ? Theme.text : Theme.gold
                font.pixelSize: root.watchAd ? Theme.fontCaption : Theme.fontSmall
            }
        }
    }

    Label {
        objectName: "BuyText"
        anchors.fill: price
        text: "SELECT"
        color: Theme.ink
        horizontalAlignment: Text.AlignHCenter
        font { pixelSize: Theme.fontSmall; weight: Font.Black }

        Rectangle { z: -1; anchors.fill: parent; radius: height / 2; gradient: GoldGradient {} }
    }
}
