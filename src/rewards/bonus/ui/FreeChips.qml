import QtQuick

Popup {
    title: "Free Chips"
    panelWidth: 580
    panelHeight: 520

    Treasure {
        picture: "chips"

        // Sparks fly up to some 200 units each way: the treasure's own band keeps them off both titles.
        Item {
            anchors.fill: parent
            clip: true

            Particles { objectName: "particles"; anchors.centerIn: parent; width: 200; height: 120; kind: "sparks"; rate: 24 }
        }
    }

    Title { y: 214; width: parent.width; height: 60; text: "100 Coins"; font.pixelSize: 48 }

    Paragraph { y: 282; width: parent.width; text: "Watch a short video and they are yours." }

    GameButton {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 300
        height: 68
        text: "Watch Video"
        icon: "video"
        action: "freechip"
    }
}
