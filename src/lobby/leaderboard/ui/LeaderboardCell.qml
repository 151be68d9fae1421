import QtQuick

RowButton {
    id: root

    component Medal: Picture { x: 34; y: 17; width: 44; height: 44 }

    component Figure: Item {
        property alias caption: caption.text
        property alias labelName: value.objectName

        width: 96
        height: 78

        Caption { id: caption; y: 12 }

        Label { id: value; y: 33; width: parent.width - Theme.gap; text: "-" }
    }

    action: "profile"
    height: 78

    Medal { objectName: "RankObj1"; source: "emoji:🥇" }

    Medal { objectName: "RankObj2"; source: "emoji:🥈" }

    Medal { objectName: "RankObj3"; source: "emoji:🥉" }

    Label {
        objectName: "rankTxt"
        x: Theme.gap
        width: 96
        height: root.height
        color: Theme.muted
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.fontCaption
        font.pixelSize: 20
    }

    Avatar { objectName: "profileImg"; x: 112; y: 9 }

    Label { objectName: "usernameTxt"; x: 188; y: 10; width: figures.x - x - 16 }

    ChipAmount { labelName: "userchipTxt"; x: 188; y: 42; width: figures.x - x - 16; fontSize: Theme.fontSmall }

    Row {
        id: figures

        x: 452

        Figure { caption: "Played"; labelName: "playedGameTxt" }
        Figure { caption: "Won"; labelName: "wonGameTxt" }
        Figure { caption: "Success"; labelName: "successTxt"; width: 108 }
    }
}
