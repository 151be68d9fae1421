// A button in two forms: plain, and behind a rewarded video.
import QtQuick

Item {
    id: root

    property string label
    property string buttonAction

    implicitWidth: 340
    implicitHeight: 68

    GameButton { objectName: "plainBtn"; anchors.fill: parent; text: root.label; action: root.buttonAction }

    GameButton {
        objectName: "videoBtn"
        anchors.fill: parent
        kind: "success"
        icon: "video"
        text: "Watch & " + root.label
        action: root.buttonAction
    }
}
