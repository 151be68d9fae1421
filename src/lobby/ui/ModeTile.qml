// A large coloured card for one way to play.
import QtQuick

Tappable {
    id: root

    property string hint
    property color upper
    property color lower
    property alias cards: fan.cards
    property alias folder: fan.folder

    Rectangle {
        anchors { fill: parent; topMargin: 8; bottomMargin: -8 }
        radius: Theme.panelRadius
        color: Theme.shadow
    }

    Rectangle {
        id: face

        y: root.down ? 4 : 0
        width: root.width
        height: root.height
        radius: Theme.panelRadius
        border { width: 2; color: root.hovered ? Theme.gold : Qt.lighter(root.upper, 1.25) }
        gradient: Gradient {
            GradientStop { position: 0; color: root.upper }
            GradientStop { position: 1; color: root.lower }
        }

        Glow { anchors.centerIn: fan; size: Math.min(face.width, fan.height * 1.5); tint: "white"; rays: true; opacity: 0.3 }

        CardFan {
            id: fan

            // The hand fans out as the lobby opens.
            property bool playing: false

            objectName: "BGs"
            anchors.horizontalCenter: parent.horizontalCenter
            y: (title.y - height) / 2
            cardWidth: Math.min(root.width * 0.46, (root.height - 176) / 1.4)
            spread: !playing ? 0 : root.hovered ? 23 : 19

            Behavior on spread { NumberAnimation { duration: 450; easing.type: Easing.OutBack } }
        }

        Title {
            id: title

            x: 12
            y: parent.height - 122
            width: parent.width - 2 * x
            height: 48
            text: root.text
            color: Theme.text
        }

        Label {
            anchors { top: title.bottom; horizontalCenter: parent.horizontalCenter }
            height: 44
            text: root.hint
            opacity: 0.85
            font { pixelSize: 20; weight: Font.Normal }
        }
    }
}
