// The pot's amount.
import QtQuick

Pill {
    property alias labelName: amount.objectName

    anchors.horizontalCenter: parent.horizontalCenter
    y: 184
    width: Math.max(150, row.width + 44)
    height: 40

    Row {
        id: row

        anchors.centerIn: parent
        spacing: Theme.gap

        Label { text: "Pot"; font.pixelSize: 20 }
        Label { id: amount; color: Theme.gold; font.pixelSize: 20; font.weight: Font.Black }
    }
}
