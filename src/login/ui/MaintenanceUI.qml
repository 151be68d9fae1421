import QtQuick

Item {
    anchors.fill: parent

    InputShield {}

    TitleBackdrop {}

    Panel {
        anchors.centerIn: parent
        width: 620
        height: 380

        Medallion {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
            size: 120
            icon: "wrench"
        }

        Column {
            anchors { fill: parent; margins: 40; topMargin: 78 }
            spacing: 24

            Title { width: parent.width; text: "Under Maintenance" }

            Paragraph {
                objectName: "msgTxt"
                width: parent.width
                text: "We are polishing the tables and shuffling the decks.\nThank you for your patience!"
            }

            Caption { anchors.horizontalCenter: parent.horizontalCenter; text: "BACK IN"; font.letterSpacing: 3 }

            Pill {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 340
                height: 88

                Heading { objectName: "timeTxt"; anchors.centerIn: parent; text: "00:00:00"; font.pixelSize: 56 }
            }
        }
    }
}
