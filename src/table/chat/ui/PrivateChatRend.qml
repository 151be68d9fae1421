// The other player's message and the answer to it.
import QtQuick

Column {
    width: parent?.width ?? 0
    spacing: 10

    ChatBubble { pictureName: "oppoProfile"; labelName: "oppoMsgText" }
    ChatBubble { mine: true; pictureName: "profile"; labelName: "msgtext" }
}
