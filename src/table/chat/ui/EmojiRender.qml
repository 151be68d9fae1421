// Holds an emoji: an animated one that springs up, or a still one to press.
import QtQuick

Item {
    width: 92
    height: width

    Tappable {
        objectName: "btn"
        anchors.fill: parent
        action: "sendEmoji"
        visible: false

        Picture { objectName: "EmojiImage"; anchors.fill: parent }
    }

    Item {
        id: animator

        property bool playing: false
        property real spring: 1

        objectName: "animator"
        anchors.fill: parent
        transform: Scale {
            origin { x: animator.width / 2; y: animator.height / 2 }
            xScale: animator.spring
            yScale: animator.spring
        }

        // Named by target: the linter refuses a value source on a property that has a value of its own.
        NumberAnimation {
            target: animator
            property: "spring"
            running: animator.playing
            from: 0.2
            to: 1
            duration: 380
            easing { type: Easing.OutBack; overshoot: 3 }
        }
    }
}
