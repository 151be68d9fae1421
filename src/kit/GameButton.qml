// The raised button, with a text and an optional icon.
import QtQuick

Tappable {
    id: root

    property string kind: "primary"
    property string icon
    property string picture
    property int fontSize: height < 52 ? Theme.fontSmall : height < 72 ? Theme.fontBody : Theme.fontHeading
    property real radius: Math.min(Theme.radius, height / 4)
    readonly property color textColor: look.text

    readonly property var look: {
        switch (enabled ? kind : "disabled") {
        case "secondary":
            return { top: "#3D4F94", bottom: "#283670", lip: "#141C42", text: Theme.text };
        case "danger":
            return { top: "#F46B6B", bottom: "#D2343C", lip: "#841B24", text: Theme.text };
        case "success":
            return { top: "#35C77E", bottom: "#148A52", lip: "#0A5433", text: Theme.text };
        case "disabled":
            return { top: "#3B4363", bottom: "#303753", lip: "#1C2138", text: Theme.muted };
        default:
            return { top: Theme.goldLight, bottom: Theme.goldDark, lip: "#9C6408", text: Theme.ink };
        }
    }

    implicitWidth: 220
    implicitHeight: 60

    Rectangle {
        y: 4
        width: root.width
        height: root.height - y
        radius: root.radius
        color: root.look.lip
    }

    Rectangle {
        id: face

        readonly property real light: root.down ? 0.92 : root.hovered ? 1.08 : 1

        y: root.down ? 3 : 0
        width: root.width
        height: root.height - 4
        radius: root.radius
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(root.look.top, face.light * 1.2) }
            GradientStop { position: 0.07; color: Qt.lighter(root.look.top, face.light) }
            GradientStop { position: 1; color: Qt.lighter(root.look.bottom, face.light) }
        }

        Picture {
            id: symbol

            readonly property real room: width > 0 && root.text ? width + Theme.gap : width

            x: (face.width - room - label.contentWidth) / 2
            anchors.verticalCenter: parent.verticalCenter
            width: root.icon || root.picture ? root.fontSize + 6 : 0
            height: width
            source: root.icon ? "Icons/" + root.icon : root.picture
            tint: root.icon ? root.textColor : "white"
        }

        Label {
            id: label

            x: symbol.room + 12
            width: face.width - symbol.room - 24
            height: face.height
            text: root.text
            color: root.textColor
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.Fit
            minimumPixelSize: 14
            font.pixelSize: root.fontSize
            font.weight: Font.Black
        }
    }
}
