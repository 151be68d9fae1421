// A message beside its sender's picture: the player's own on the right, in green.
import QtQuick

Item {
    id: root

    property bool mine: false
    property string pictureName: "picture"
    property string labelName: "message"
    readonly property real inset: picture.width + 10

    width: parent?.width ?? 0
    height: Math.max(picture.height, bubble.height)

    Avatar { id: picture; objectName: root.pictureName; x: root.mine ? root.width - width : 0; size: 46 }

    Rectangle {
        id: bubble

        x: root.mine ? root.width - root.inset - width : root.inset
        width: message.width + 28
        height: message.height + 20
        radius: Theme.radius
        color: root.mine ? "#14724F" : "#34447F"
        // Stacked accents must not reach into other messages.
        clip: true

        // The corner that points at the sender.
        Rectangle { x: root.mine ? bubble.width - width : 0; width: 20; height: 20; radius: 3; color: bubble.color }

        Label {
            id: message

            objectName: root.labelName
            x: 14
            y: 10
            width: Math.min(Math.ceil(implicitWidth), root.width - 2 * root.inset - 28)
            elide: Text.ElideNone
            wrapMode: Text.Wrap
            font.pixelSize: 20
            font.weight: Font.Medium
        }
    }
}
