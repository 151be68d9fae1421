// The two ways to a private table, side by side.
import QtQuick

Row {
    id: root

    property string createAction
    property string joinAction

    component Way: ListRow {
        property alias picture: medallion.picture
        property alias hint: hint.text
        property alias label: button.text
        property alias buttonAction: button.action

        width: 280
        height: 280

        Medallion { id: medallion; anchors.horizontalCenter: parent.horizontalCenter; y: Theme.padding }
        Paragraph { id: hint; x: 16; y: 144; width: parent.width - 2 * x; color: Theme.muted }
        GameButton { id: button; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 20 } }
    }

    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
    spacing: Theme.padding

    Way { picture: "emoji:👑"; hint: "Host your friends"; label: "Create Table"; buttonAction: root.createAction }
    Way { picture: "emoji:🔑"; hint: "Play with a code"; label: "Join Table"; buttonAction: root.joinAction }
}
