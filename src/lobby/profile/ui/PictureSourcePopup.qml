// Offers a video, and after it the camera and the gallery.
import QtQuick

Popup {
    title: "Profile picture"
    panelWidth: 600
    panelHeight: 390
    dimmerName: "uploadBackdrop"
    panelName: "uploadProfilePopup"
    titleName: "uploadTitle"
    closeName: "uploadProfilecloseBtn"

    Medallion { anchors.horizontalCenter: parent.horizontalCenter; y: 8; icon: "camera" }

    Item {
        objectName: "watchAdEntry"
        anchors.fill: parent

        Paragraph { y: 140; width: parent.width; text: "Watch a short video to use\na photo of your own as your picture." }

        GameButton {
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: 260
            text: "Watch Ad"
            icon: "video"
            action: "watchad"
        }
    }

    Item {
        objectName: "sourceEntries"
        anchors.fill: parent
        visible: false

        Paragraph { y: 152; width: parent.width; text: "Take a photo, or choose one that you have." }

        Row {
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            spacing: 20

            GameButton { text: "Camera"; icon: "camera"; action: "camera" }
            GameButton { text: "Gallery"; icon: "gallery"; action: "gallery" }
        }
    }
}
