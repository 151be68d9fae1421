import QtQuick

Popup {
    title: "Crop your picture"
    panelHeight: 620

    Rectangle {
        id: viewer

        property bool oval: false
        property real photoWidth: 1
        property real photoHeight: 1
        // The point of the photo in the middle of the frame, as fractions of its size.
        property point aim: Qt.point(0.5, 0.5)
        readonly property real frameSize: 330
        // In the photo's pixels. Fully zoomed out, the frame spans the photo's shorter side.
        readonly property real side: Math.min(photoWidth, photoHeight) / zoom.value
        readonly property rect selection: Qt.rect(start(aim.x, photoWidth), start(aim.y, photoHeight), side, side)
        readonly property real unitsPerPixel: frameSize / side

        function start(middle, length) {
            return Math.max(0, Math.min(length - side, middle * length - side / 2));
        }

        function pan(right, down) {
            aim = Qt.point((selection.x + side / 2 - right / unitsPerPixel) / photoWidth,
                           (selection.y + side / 2 - down / unitsPerPixel) / photoHeight);
        }

        objectName: "viewer"
        width: parent.width
        height: 380
        color: Theme.night
        clip: true

        // Scaled instead of resized, so that zooming does not rasterise the photo again.
        Item {
            x: frame.x - viewer.selection.x * viewer.unitsPerPixel
            y: frame.y - viewer.selection.y * viewer.unitsPerPixel
            scale: viewer.unitsPerPixel
            transformOrigin: Item.TopLeft

            Picture { objectName: "photo"; width: viewer.photoWidth; height: viewer.photoHeight; fit: Picture.Stretch }
        }

        // Its thick border darkens everything outside the frame.
        Rectangle {
            anchors { fill: frame; margins: -border.width }
            radius: viewer.oval ? width / 2 : 0
            color: "transparent"
            border { width: 250; color: Theme.dim }
        }

        Rectangle {
            id: frame

            anchors.centerIn: parent
            width: viewer.frameSize
            height: width
            radius: viewer.oval ? width / 2 : 0
            color: "transparent"
            border { width: 3; color: Theme.gold }
        }

        MouseArea {
            id: hand

            property point last

            // The lint reads these, not a handler that takes parameters: the handlers only hand them on.
            function grab(x: real, y: real) {
                hand.last = Qt.point(x, y);
            }

            function drag(x: real, y: real) {
                viewer.pan(x - hand.last.x, y - hand.last.y);
                hand.last = Qt.point(x, y);
            }

            function turn(steps: real) {
                zoom.value *= Math.pow(1.001, steps);
            }

            anchors.fill: parent
            cursorShape: pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor
            onPressed: mouse => hand.grab(mouse.x, mouse.y)
            onPositionChanged: mouse => hand.drag(mouse.x, mouse.y)
            onWheel: wheel => hand.turn(wheel.angleDelta.y)
        }
    }

    Row {
        anchors { top: viewer.bottom; topMargin: 14; horizontalCenter: parent.horizontalCenter }
        spacing: 16

        Icon { anchors.verticalCenter: parent.verticalCenter; name: "minus"; tint: Theme.muted }
        Slider { id: zoom; objectName: "zoom"; from: 1; to: 4; value: 1; stepSize: 0 }
        Icon { anchors.verticalCenter: parent.verticalCenter; name: "plus"; tint: Theme.muted }
    }

    Row {
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        spacing: 20

        GameButton { text: "Cancel"; kind: "secondary"; action: "cancel" }
        GameButton { text: "Use picture"; icon: "check"; action: "crop" }
    }
}
