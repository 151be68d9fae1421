// One message of the support chat: support's on the left, the player's on the right.
import QtQuick

Item {
    id: root

    property bool mine: false

    width: parent?.width ?? 0
    height: Math.max(picture.height, bubble.height)

    Avatar { id: picture; objectName: "picture"; x: root.mine ? root.width - width : 0; size: 52; source: root.mine ? "no-avatar" : "icon" }

    ListRow {
        id: bubble

        x: root.mine ? picture.x - width - 12 : picture.width + 12
        width: label.contentWidth + 2 * label.x
        height: label.height + 2 * label.y
        mine: root.mine

        Paragraph {
            id: label

            objectName: "text"
            x: 18
            y: 14
            width: root.width * 0.7
            horizontalAlignment: Text.AlignLeft
            lineHeight: 1
            font.pixelSize: 20
        }
    }
}
