// What every profile shows: the picture, the name, the chips and the statistics.
import QtQuick

Popup {
    id: root

    readonly property real summaryHeight: 268
    // Where the column with the name and the statistics begins.
    readonly property real detailX: 244
    property real pictureY: 4
    // Kept free at the end of the name's row.
    property real nameMargin: 0

    panelWidth: 960
    panel.anchors.verticalCenterOffset: 11
    dimmerName: "_blurBG"
    panelName: "popUp"
    closeAction: "closeProfile"

    Glow { anchors.centerIn: picture; size: 270; opacity: 0.35 }

    Avatar { id: picture; objectName: "profileImg"; x: 16; y: root.pictureY; size: 188 }

    Heading {
        objectName: "txt_ProfileName"
        x: root.detailX
        width: chips.x - x - 16 - root.nameMargin
        height: Theme.controlHeight
        font.pixelSize: 32
    }

    Pill {
        id: chips

        anchors.right: parent.right
        y: 2
        width: 200
        height: 52

        ChipAmount {
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 24)
            labelName: "txt_ProfileChips"
            fontSize: 24
        }

        Particles { objectName: "_coinDeductParticle"; anchors.centerIn: parent; kind: "coins" }
    }

    Grid {
        x: root.detailX
        y: 72
        width: parent.width - x
        columns: 3
        spacing: 12

        ProfileFigure { name: "partner_gamesPlay_txt"; caption: "Games played"; icon: "play" }
        ProfileFigure { name: "partner_gamesWon_txt"; caption: "Games won"; icon: "crown"; figureColor: Theme.positive }
        ProfileFigure { name: "partner_highChipsLevel_txt"; caption: "Win ratio"; icon: "star" }
        ProfileFigure { name: "totalFriendsTxt"; caption: "Friends"; icon: "user" }
        ProfileFigure { name: "totalTeamJoinTxt"; caption: "Teams joined"; icon: "users" }
        ProfileFigure { name: "totalTeamCreatedTxt"; caption: "Teams created"; icon: "shield" }
    }
}
