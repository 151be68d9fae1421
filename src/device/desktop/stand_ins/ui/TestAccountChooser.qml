import QtQuick

Popup {
    id: root

    component AccountRow: RowButton {
        id: row

        property string email

        objectName: "account"
        icon: "user"

        Caption { anchors { right: parent.right; rightMargin: 52; verticalCenter: parent.verticalCenter } text: row.email }
    }

    title: "Test sign-in"
    closable: false
    panelWidth: 620
    panelHeight: 430

    Column {
        width: parent.width
        spacing: Theme.gap

        Paragraph { width: parent.width; height: 34; color: Theme.muted; font.pixelSize: Theme.fontSmall; text: "Choose a made-up account. No real service is asked." }
        AccountRow {}
        AccountRow {}
        AccountRow {}
    }

    GameButton {
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        kind: "secondary"
        text: "Cancel"
        action: "cancel"
    }
}
