import QtQuick

Item {
    anchors.fill: parent

    InputShield {}

    Item {
        objectName: "webViewRuleUI"
        anchors.fill: parent

        Dimmer {}

        Item {
            objectName: "Popup"
            anchors.fill: parent

            Rectangle {
                id: bar

                width: parent.width
                height: Math.floor(parent.height / 7)
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.panelTop }
                    GradientStop { position: 1; color: Theme.panelBottom }
                }

                Title { objectName: "Titletext"; anchors.centerIn: parent; width: parent.width - 240 }

                CloseButton {
                    objectName: "closeBtn"
                    anchors { right: parent.right; rightMargin: Theme.padding; verticalCenter: parent.verticalCenter }
                }

                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 2; color: Theme.gold }
            }

            Item { id: frame; objectName: "frame"; anchors { fill: parent; topMargin: bar.height } }

            Rectangle {
                objectName: "spinner"
                anchors.fill: frame
                color: Theme.night

                Spinner { anchors.centerIn: parent }
            }

            Rectangle {
                objectName: "failure"
                anchors.fill: frame
                color: Theme.night

                EmptyState {
                    anchors.centerIn: parent
                    icon: "wifi-off"
                    text: "This page could not be loaded.\nPlease try again later."
                }
            }
        }
    }
}
