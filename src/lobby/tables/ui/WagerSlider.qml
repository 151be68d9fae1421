// The chosen boot amount, above the slider that picks it.
import QtQuick

FieldFrame {
    id: root

    property alias caption: caption.text

    implicitWidth: 636
    implicitHeight: 150

    Label { id: caption; x: Theme.padding; y: 16; height: 44; text: "Boot amount" }

    ChipAmount {
        x: root.caption ? root.width - width - Theme.padding : (root.width - width) / 2
        anchors.verticalCenter: caption.verticalCenter
        labelName: "betValueTxt"
        fontSize: Theme.fontTitle
    }

    Slider { id: slider; objectName: "betSlider"; x: Theme.padding; y: 66; width: root.width - 2 * x }

    Caption { objectName: "lowestTxt"; anchors { left: slider.left; top: slider.bottom } }
    Caption { objectName: "highestTxt"; anchors { right: slider.right; top: slider.bottom } }
}
