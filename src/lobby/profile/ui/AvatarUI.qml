import QtQuick

Popup {
    title: "Choose your avatar"
    panelWidth: 1040
    panelHeight: 640
    dimmerName: "_blurBG"

    Label { id: freeTitle; x: Theme.scrollGutter; text: "Free with a video"; color: Theme.gold; font.pixelSize: Theme.fontSmall }

    ScrollGrid {
        id: free

        objectName: "watchAdAvatarsContainer"
        anchors { top: freeTitle.bottom; topMargin: 12; bottom: parent.bottom }
        width: 2 * 124 + 3 * Theme.scrollGutter
    }

    Rectangle { id: rule; x: free.width + 12; width: 1; height: parent.height; color: Theme.edge }

    Label { x: priced.x + Theme.scrollGutter; text: "Buy once with chips"; color: Theme.gold; font.pixelSize: Theme.fontSmall }

    ScrollGrid {
        id: priced

        objectName: "container"
        anchors { left: rule.right; leftMargin: 4; right: parent.right; top: free.top; bottom: parent.bottom }
    }

    Particles { objectName: "particleRend"; kind: "coins" }
}
