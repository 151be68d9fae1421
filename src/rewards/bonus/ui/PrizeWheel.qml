// Segment k lies between 45k and 45(k + 1) degrees, clockwise from the pointer.
import QtQuick

Item {
    id: root

    property bool won: false
    readonly property bool atRest: spin.enabled || won

    width: 480
    height: 480
    onWonChanged: sparks.burst(90)

    Glow { anchors.centerIn: parent; size: 900; rays: true; animated: root.won; opacity: root.won ? 0.6 : 0.3 }

    Item {
        objectName: "face"
        anchors.fill: parent

        Picture { anchors.fill: parent; source: "Wheel/face" }

        Repeater {
            model: 8

            Item {
                required property int index

                anchors.fill: parent
                rotation: 45 * index + 22.5

                Label {
                    objectName: "prizes_Text"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 52
                    width: 116
                    height: 42
                    horizontalAlignment: Text.AlignHCenter
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Theme.fontCaption
                    font { pixelSize: 32; weight: Font.Black }
                    style: Text.Raised
                    styleColor: Theme.night
                }

                Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 102; width: 48; height: 48; source: "coin" }
            }
        }
    }

    Picture {
        anchors.fill: parent
        source: "Wheel/spotlight"
        opacity: root.won ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: 300 } }
    }

    Picture { anchors.fill: parent; source: "Wheel/rim" }

    Picture {
        anchors.fill: parent
        source: "Wheel/lights"

        // Jumps from one set of bulbs to the other.
        SequentialAnimation on rotation {
            running: root.visible && !spin.enabled
            loops: Animation.Infinite

            PropertyAction { value: 15 }
            PauseAnimation { duration: 200 }
            PropertyAction { value: 0 }
            PauseAnimation { duration: 200 }
        }
    }

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -16
        width: 56
        height: 72
        source: "Wheel/pointer"
        transformOrigin: Item.Top

        SequentialAnimation on rotation {
            running: !root.atRest
            loops: 24
            alwaysRunToEnd: true

            NumberAnimation { to: 14; duration: 50 }
            NumberAnimation { to: 0; duration: 130 }
        }
    }

    Tappable {
        id: spin

        objectName: "spinBTN"
        action: "spin"
        anchors.centerIn: parent
        width: 132
        height: 132

        Glow { anchors.centerIn: parent; size: 250; animated: true; visible: spin.enabled }

        Picture { anchors.fill: parent; source: "Wheel/hub"; scale: spin.down ? 0.94 : 1 }

        Label {
            anchors.centerIn: parent
            text: "SPIN"
            color: Theme.ink
            opacity: spin.enabled ? 1 : Theme.disabledOpacity
            font { pixelSize: 32; weight: Font.Black }
        }
    }

    Particles { id: sparks; x: 160; y: 40; width: 160; height: 120; kind: "sparks" }
}
