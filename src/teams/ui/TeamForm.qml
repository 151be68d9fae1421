import QtQuick

Item {
    id: root

    property alias submitText: submit.text

    Tappable {
        id: badge

        width: 220
        height: root.height - 190
        action: "chooseBadge"

        FieldFrame { anchors.fill: parent; active: badge.hovered }

        RemotePicture {
            objectName: "teamPic"
            x: 30
            y: badge.height / 2 - 109
            width: 160
            height: 160
            radius: 24
            source: "Badges/0"
            scale: badge.down ? 0.94 : 1
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: badge.height / 2 + 83
            spacing: Theme.gap

            Icon { name: "edit"; size: 22; tint: Theme.gold }
            Label { text: "Choose Badge"; color: Theme.gold; font.pixelSize: Theme.fontSmall }
        }
    }

    Column {
        id: details

        x: badge.width + Theme.padding
        width: root.width - x
        spacing: 12

        Row {
            spacing: 12

            TeamFormField {
                caption: "Team name"

                InputField { objectName: "teamName"; width: details.width - capacity.width - 12; placeholderText: "Name your team" }
            }

            TeamFormField {
                caption: "Capacity"

                Dropdown { id: capacity; objectName: "playerCapacity"; width: 296 }
            }
        }

        TeamFormField {
            caption: "Description"

            InputArea { objectName: "description"; width: details.width; height: badge.height - 178; placeholderText: "What is your team about?" }
        }

        Row {
            spacing: 40

            RadioButton { objectName: "publicToggle"; text: "Public team"; checked: true }
            RadioButton { objectName: "privateToggle"; text: "Private team" }
        }
    }

    Row {
        id: places

        readonly property real listWidth: (root.width - 2 * spacing) / 3

        y: badge.height + 14
        spacing: 12

        TeamFormField { caption: "Country"; Dropdown { objectName: "countries"; width: places.listWidth } }
        TeamFormField { caption: "State"; Dropdown { objectName: "state"; width: places.listWidth } }
        TeamFormField { caption: "City"; Dropdown { objectName: "cities"; width: places.listWidth } }
    }

    Divider { y: submit.y - 16 }

    Row {
        anchors.verticalCenter: submit.verticalCenter
        x: 4
        spacing: 12

        Label { anchors.verticalCenter: parent.verticalCenter; text: "Team charge"; color: Theme.muted }
        ChipAmount { labelName: "deductableCoins"; fontSize: Theme.fontHeading }
    }

    GameButton { id: submit; anchors { right: parent.right; bottom: parent.bottom } width: places.listWidth; action: "submitTeam" }
}
