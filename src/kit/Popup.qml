// A modal panel over a dimmed screen, with a title and a close button.
import QtQuick

Item {
    id: root

    property alias title: heading.text
    property real panelWidth: 760
    property real panelHeight: 590
    property real padding: Theme.padding
    property bool closable: true
    property string closeAction: "close"
    property string dimmerName: "BlurBG"
    property string panelName: "popup"
    property string titleName: "title"
    property string closeName: "closeBtn"
    readonly property alias panel: panel
    default property alias body: inside.data

    anchors.fill: parent

    InputShield {}

    Dimmer { objectName: root.dimmerName }

    Panel {
        id: panel

        objectName: root.panelName
        anchors.centerIn: parent
        width: root.panelWidth
        height: root.panelHeight

        // Only its lower edge shows below the panel. Drawing the rest under the panel would cost a
        // processor that draws every pixel of it each frame.
        Rectangle {
            z: -1
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: -10 }
            height: Math.min(panel.height, 10 + 3 * radius)
            radius: panel.radius
            color: Theme.shadow
        }

        Title {
            id: heading

            objectName: root.titleName
            x: 48
            y: 12
            width: panel.width - 2 * x
            height: 52
        }

        Item {
            id: inside

            anchors.fill: parent
            anchors.margins: root.padding
            anchors.topMargin: root.title ? 76 : root.padding
        }

        // The game code shows and hides the button itself, so `closable` acts on a holder.
        Item {
            x: panel.width - 6
            y: 6
            visible: root.closable

            CloseButton {
                id: closeButton

                objectName: root.closeName
                anchors.centerIn: parent
                // A cross that never shows passes nothing.
                action: root.closable ? root.closeAction : ""
            }
        }
    }
}
