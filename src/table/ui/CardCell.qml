// One card. A deal makes up to 104 at once, so it holds as little as it can.
import QtQuick

Item {
    // Empty while the face does not show.
    property string cardName
    property bool playable: false

    width: 110
    height: 152

    Picture { objectName: "card_Img"; width: 110; height: 152; visible: false }
    Picture { objectName: "deckImg"; width: 110; height: 152; fit: Picture.Stretch; radius: 9 }
    // Taller than the card, so that rising does not take it from under the pointer.
    PointerArea { objectName: "card_Btn"; width: 110; height: 162; visible: false }
}
