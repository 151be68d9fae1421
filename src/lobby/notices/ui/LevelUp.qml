import QtQuick

NoticeCard {
    title: "Level Up!"
    buttonText: "Collect"
    action: "close"
    buttonName: "closeBtn"

    Glow { anchors.centerIn: parent; size: 300; rays: true; opacity: 0.6 }

    Picture { anchors.centerIn: parent; width: 200; height: 180; source: "chest" }
}
