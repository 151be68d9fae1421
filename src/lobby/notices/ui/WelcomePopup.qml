import QtQuick

NoticeCard {
    groupName: "_blurBG"
    panelName: "popUp"
    message: "Follow suit when you can, and empty your hand before the others do. Double-tap a card to throw it."
    buttonText: "Let's Play"
    action: "close"
    buttonName: "closeBtn"

    Glow { anchors.centerIn: parent; size: 340; opacity: 0.4 }

    CardFan { anchors.centerIn: parent; cardWidth: 112; cards: ["f-11", "c-12", "k-1", "l-13"] }
}
