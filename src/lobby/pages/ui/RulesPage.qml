// One page of the rules: a few cards beside a heading and its text.
import QtQuick

Item {
    id: root

    property alias cards: fan.cards
    property alias heading: heading.text
    property alias text: body.text

    implicitWidth: 780
    implicitHeight: 330

    Glow { anchors.centerIn: fan; size: 320; opacity: 0.3 }

    CardFan { id: fan; x: 115; y: 70; cardWidth: 120 }

    Column {
        anchors { left: parent.left; leftMargin: 370; right: parent.right; verticalCenter: parent.verticalCenter }
        spacing: 14

        Heading { id: heading; width: parent.width; color: Theme.gold }

        Paragraph { id: body; width: parent.width - Theme.padding; horizontalAlignment: Text.AlignLeft }
    }
}
