// The wheel above the days of the streak; it makes way for the collect panel once it has stopped.
import QtQuick

Item {
    id: root

    property bool freeSpin: false

    anchors.fill: parent

    InputShield {}

    Item {
        objectName: "BgBlur"
        anchors.fill: parent

        Backdrop {}

        Title {
            anchors { horizontalCenter: parent.horizontalCenter; top: stage.top }
            height: 72
            text: root.freeSpin ? "Free Spin" : "Daily Bonus"
            font.pixelSize: 44
        }

        Item { id: stage; anchors.centerIn: parent; width: 1280; height: 720 }
    }

    Item {
        anchors.centerIn: parent
        width: stage.width
        height: stage.height

        PrizeWheel { objectName: "Spinner"; x: 400; y: 92 }

        Item { objectName: "upSpinWheelRef"; x: 396; y: 332 }

        Item {
            objectName: "dayStrip"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 592
            width: 968
            height: 112

            DayPanel { objectName: "d1"; day: 1; amount: "100" }
            DayPanel { objectName: "d3"; day: 2; amount: "200" }
            DayPanel { objectName: "d5"; day: 3; amount: "300" }
            DayPanel { day: 4; z: 1; amount: "500" }
            DayPanel { objectName: "d6"; day: 5; amount: "750" }
            DayPanel { objectName: "d4"; day: 6; amount: "1,000" }
            DayPanel { objectName: "d2"; day: 7; amount: "2,000" }
        }

        Panel {
            objectName: "CollectPopup"
            x: 694
            y: 132
            width: 430
            height: 400

            Title { y: 16; width: parent.width; height: 52; text: "Congratulations!" }

            Column {
                anchors { fill: parent; margins: Theme.padding; topMargin: 82 }
                spacing: Theme.gap

                BonusLine { caption: "Wheel prize"; labelName: "bonusText" }
                BonusLine { caption: "Day bonus"; labelName: "dayBonusText" }
                BonusLine { caption: "Total"; labelName: "totalText"; mine: true }
            }

            GameButton {
                objectName: "collectBtn"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.padding }
                width: 280
                height: 72
                text: "Collect"
                kind: "success"
                action: "collect"
            }
        }

        Item { objectName: "CollectPopupRefTop"; x: 909; y: 332 }
        Item { objectName: "CollectPopupRefBottom"; x: 909; y: 360 + root.height / 2 + 240 }

        // The coins' way from the winning segment to its amount.
        Item { objectName: "_curvefreeRef"; x: 396; y: 210 }
        Item { objectName: "_curvefreeRef"; x: 520; y: 20 }
        Item { objectName: "_curvefreeRef"; x: 820; y: 40 }
        Item { objectName: "_curvefreeRef"; x: 900; y: 245 }

        Item { objectName: "collectParent"; anchors.fill: parent }

        Particles { objectName: "systemBlast"; x: 340; y: 300; width: 600; height: 60 }
    }

    GameButton { objectName: "skipBtn"; x: 24; y: 24; width: 130; height: 52; text: "Skip"; kind: "secondary"; action: "skip" }

    CloseButton { objectName: "closeBtn"; anchors { top: parent.top; right: parent.right; margins: 24 } }
}
