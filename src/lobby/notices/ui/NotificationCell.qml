import QtQuick

Panel {
    id: root

    anchors.centerIn: parent
    width: 470
    height: 80
    radius: height / 2

    Avatar { objectName: "profileImgLoader"; x: 10; y: 10 }

    Label {
        objectName: "msgTxt"
        x: 84
        y: 6
        width: root.width - x - 72
        height: 44
        wrapMode: Text.Wrap
        maximumLineCount: 2
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.fontCaption
        font.pixelSize: 20
    }

    Caption { objectName: "timeTxt"; x: 84; y: 49; width: root.width - x - 72 }

    Picture { x: root.width - 64; y: 19; width: 42; height: 42; source: "emoji:🏆" }
}
