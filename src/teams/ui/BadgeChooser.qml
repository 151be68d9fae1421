// The grid of badges, and the sources of a picture of one's own.
import QtQuick

Item {
    anchors.fill: parent

    Popup {
        objectName: "ImageUploadObj"
        title: "Upload Badge"
        panelWidth: 580
        panelHeight: 268
        visible: false

        Paragraph { width: parent.width; color: Theme.muted; text: "Take a photo or pick a picture\nto use as your team's badge." }

        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: 16

            GameButton { width: 240; height: 68; icon: "camera"; text: "Camera"; action: "camera" }
            GameButton { width: 240; height: 68; icon: "gallery"; text: "Gallery"; action: "gallary" }
        }
    }

    TeamSheet {
        objectName: "chooseBadge"
        title: "Choose Badge"
        closeAction: "closeBadges"
        // The title, then four rows of eight badges and the padding under them; its top is level with the team
        // screen's under it, whose title and cross it covers.
        panelHeight: 76 + 40 + 4 * 98 + 3 * 12 + Theme.padding
        panel.anchors.verticalCenterOffset: (panelHeight - 640) / 2

        ScrollGrid { objectName: "chooseBadgeContainer"; anchors { fill: parent; topMargin: 40 } emptyText: "No badges are on offer." }
    }
}
