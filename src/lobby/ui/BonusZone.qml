// The timer bonus: a countdown that turns into a glowing button.
import QtQuick

Item {
    implicitWidth: button.width + Theme.gap
    implicitHeight: button.height

    Glow { objectName: "glowObj"; anchors.centerIn: button; width: 380; height: 170 }

    GameButton {
        id: button

        objectName: "bonusBtn"
        action: "bonusZone"

        Row {
            anchors { centerIn: parent; verticalCenterOffset: button.down ? 1 : -2 }
            spacing: Theme.gap

            Icon {
                id: clock

                property bool playing: false

                objectName: "clock"
                name: button.enabled ? "gift" : "clock"
                tint: button.textColor
                onPlayingChanged: if (playing) ring.restart()

                NumberAnimation on rotation {
                    id: ring

                    running: false
                    from: -40
                    to: 0
                    duration: 900
                    easing.type: Easing.OutElastic
                }
            }

            Label {
                objectName: "bonus_txt"
                height: clock.height
                color: button.enabled ? Theme.ink : Theme.text
                font.weight: Font.Black
            }
        }
    }
}
