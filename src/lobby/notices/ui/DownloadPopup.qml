import QtQuick

NoticeCard {
    title: "Update Required"
    message: "A new version of Zorvat is ready.\nPlease update to keep playing."
    buttonText: "Update Now"
    action: "update"

    Glow { anchors.centerIn: parent; size: 320; opacity: 0.4 }

    Picture { anchors.centerIn: parent; width: 160; height: 160; source: "icon" }
}
