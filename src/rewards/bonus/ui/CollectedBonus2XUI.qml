import QtQuick

Popup {
    title: "Congratulations!"
    panelWidth: 620
    panelHeight: 520
    closable: false

    Treasure {
        picture: "chest"

        Particles { objectName: "partical"; anchors.centerIn: parent; width: 200; height: 120; kind: "sparks"; rate: 24 }
    }

    Title { objectName: "coinAmount"; y: 214; width: parent.width; height: 60; font.pixelSize: 48 }

    Paragraph { objectName: "msgTxt"; y: 282; width: parent.width }

    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        height: 68
        spacing: Theme.padding

        GameButton { objectName: "coinsBtn"; width: 250; height: parent.height; text: "Collect"; action: "collect" }

        GameButton {
            objectName: "collect2XBtn"
            width: 250
            height: parent.height
            text: "Collect 2X"
            icon: "video"
            kind: "success"
            action: "double"
        }
    }
}
