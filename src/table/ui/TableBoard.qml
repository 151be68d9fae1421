// The table with its seats and cards. It keeps its size on every screen, and the parents of seats,
// trick and backs fill it, so that they share their coordinates with the layouts.
import QtQuick

Item {
    id: root

    // The local player's place is the same in every layout, above the widest hand.
    readonly property var own: ({ seat: [196, 480], card: [640, 440, 0] })

    width: 1280
    height: 720

    Picture { objectName: "BG"; x: 140; y: 126; width: 1000; height: 520; source: "Tables/public" }

    Item {
        objectName: "publicTableBox"
        anchors.fill: parent

        FeltPrint { y: 334; text: "ZORVAT"; font.pixelSize: 60 }
    }

    Item {
        objectName: "privateTableBox"
        anchors.fill: parent
        visible: false

        FeltPrint { y: 322; text: "ZORVAT"; font.pixelSize: 60 }
        FeltPrint { y: 392; text: "PRIVATE TABLE"; font.pixelSize: 22 }
    }

    // A seat on the right leaves room for its labels on either side.
    TableLayout {
        places: [root.own,
            { seat: [1092, 300], card: [738, 318, 6] },
            { seat: [188, 300], card: [542, 318, -6] }]
    }
    TableLayout {
        places: [root.own,
            { seat: [1092, 300], card: [745, 366, 6] },
            { seat: [574, 114], card: [640, 296, 0] },
            { seat: [188, 300], card: [535, 366, -6] }]
    }
    TableLayout {
        places: [root.own,
            { seat: [1092, 300], card: [745, 424, 6] },
            { seat: [860, 114], card: [692, 296, 4] },
            { seat: [420, 114], card: [588, 296, -4] },
            { seat: [188, 300], card: [535, 424, -6] }]
    }
    TableLayout {
        places: [root.own,
            { seat: [1092, 420], card: [745, 428, -5] },
            { seat: [1004, 190], card: [745, 300, 5] },
            { seat: [574, 114], card: [640, 292, 0] },
            { seat: [284, 182], card: [535, 300, -5] },
            { seat: [168, 312], card: [535, 428, 5] }]
    }

    PotBox { objectName: "publicPotValueBox"; labelName: "tableAmountTxt" }
    PotBox { objectName: "privatePotValueBox"; labelName: "privatetableAmountTxt" }
    Picture { objectName: "centerChip"; x: 508; y: 180; width: 48; height: width; source: "chips"; visible: false }

    Item {
        objectName: "deckCardRef"
        x: 382
        y: 324
        width: 88
        height: 122
        scale: 0

        Repeater {
            model: [-7, 4, 0]

            Picture {
                required property real modelData

                objectName: "decksImgs"
                width: 88
                height: 122
                rotation: modelData
                antialiasing: true
                source: "Backs/0"
                fit: Picture.Stretch
                radius: 7
            }
        }
    }

    Pill {
        objectName: "deckNamePlat"
        x: 808
        y: 352
        width: 96
        height: 32
        visible: false

        Caption { anchors.centerIn: parent; text: "2 Decks"; color: Theme.gold }
    }

    TableNotice { objectName: "waitingBox"; y: 502; labelName: "dotsText" }
    TableNotice { y: 650; labelName: "holdOnLbl" }

    Item { objectName: "_playerParent"; anchors.fill: parent }
    Item { objectName: "TempCardParent"; anchors.fill: parent }
    Item { objectName: "userCardRef"; x: 640; y: 632 }
    Item { objectName: "UserCardParent"; anchors.fill: parent }
    Item { objectName: "DeckcardParent"; anchors.fill: parent }
}
