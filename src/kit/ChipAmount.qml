// A coin followed by an amount.
import QtQuick

Item {
    id: root

    property alias text: label.text
    property alias labelName: label.objectName
    property alias color: label.color
    property int fontSize: 20

    implicitWidth: label.x + label.implicitWidth
    implicitHeight: coin.height

    Picture {
        id: coin

        anchors.verticalCenter: parent.verticalCenter
        width: Math.round(root.fontSize * 1.15)
        height: width
        source: "coin"
    }

    Label {
        id: label

        x: Math.round(coin.width * 1.28)
        width: root.width - x
        height: root.height
        color: Theme.gold
        font.pixelSize: root.fontSize
    }
}
