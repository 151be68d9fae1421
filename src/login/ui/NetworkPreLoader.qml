import QtQuick

Item {
    anchors.fill: parent

    Item {
        objectName: "overlay"
        anchors.fill: parent

        InputShield {}

        Dimmer {}

        Tappable { anchors.fill: parent; action: "network" }

        Panel {
            objectName: "wifiIndicator"
            anchors.centerIn: parent
            width: 440
            height: 190

            Medallion {
                anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
                icon: "wifi-off"
            }

            Column {
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 70 }
                spacing: 14

                Row {
                    spacing: 14

                    Spinner { anchors.verticalCenter: parent.verticalCenter; size: 32 }
                    Title { text: "Reconnecting" }
                }

                Caption {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "Tap anywhere for options"
                    font.pixelSize: Theme.fontSmall
                }
            }
        }
    }
}
