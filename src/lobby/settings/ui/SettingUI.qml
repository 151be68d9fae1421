import QtQuick

Popup {
    component Section: Caption { height: 28; leftPadding: 6; font.letterSpacing: 2 }

    component AccountHint: Caption {
        objectName: "accountLoginRow"
        width: parent.width
        leftPadding: 6
        font.weight: Font.Medium
    }

    title: "Settings"
    panelWidth: 880
    panelHeight: Math.min(columns.height + 140, height - 80)
    dimmerName: "_UI"
    panelName: "popUp"

    ScrollView {
        objectName: "scrollbar"
        anchors { fill: parent; bottomMargin: 30 }

        Row {
            id: columns

            readonly property real columnWidth: (width - spacing) / 2

            width: parent.width
            spacing: Theme.padding

            Column {
                width: columns.columnWidth
                spacing: Theme.gap

                Section { text: "GAME" }

                SettingRow { icon: "sound"; text: "Sound"; Toggle { objectName: "SoundOnOff"; action: "sound" } }

                SettingRow { icon: "music"; text: "Music"; Toggle { objectName: "musicOnOff"; action: "music" } }

                SettingRow { icon: "vibrate"; text: "Vibration"; Toggle { objectName: "VibrateOnOff"; action: "vibrate" } }

                SettingRow {
                    objectName: "ChatObj"
                    icon: "chat"
                    text: "Chat bubbles"

                    Toggle { objectName: "customChatOnOff"; action: "chat" }
                }

                SettingRow {
                    icon: "star"
                    text: "Table style"

                    TableSwatch { action: "0"; felt: "#1FA574" }
                    TableSwatch { action: "1"; felt: "#B0304F" }
                }

                Section { objectName: "accountLoginRow"; text: "ACCOUNT" }

                AccountHint { text: "Have a Facebook account? Log out to sign in with it." }

                AccountHint { text: "Have a Google account? Log out to sign in with it." }

                AccountHint { text: "Have an Apple account? Log out to sign in with it." }

                GameButton {
                    objectName: "logOutPanel"
                    width: parent.width
                    action: "logout"
                    kind: "danger"
                    icon: "logout"
                    text: "Log Out"
                }
            }

            Column {
                width: columns.columnWidth
                spacing: Theme.gap

                Section { text: "HELP AND MORE" }

                RowButton { action: "rules"; icon: "book"; text: "Game Rules" }

                RowButton { action: "feedback"; icon: "chat"; text: "Feedback" }

                RowButton { action: "email"; icon: "mail"; text: "E-mail Support" }

                RowButton { action: "privacy"; icon: "shield"; text: "Privacy Policy" }

                RowButton { action: "moregames"; icon: "play"; text: "More Games" }
            }
        }
    }

    Caption {
        objectName: "version"
        anchors { bottom: parent.bottom; bottomMargin: -6 }
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
    }
}
