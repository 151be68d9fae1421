// One seat count of the SeatTabs.
import QtQuick

Tappable {
    id: root

    required property int seats
    property bool selected: false

    objectName: "seatTab"
    text: seats + " Players"
    implicitWidth: 150
    implicitHeight: Theme.controlHeight

    Pill {
        anchors.fill: parent
        border.color: root.hovered ? Theme.gold : Theme.edge
        scale: root.down ? 0.95 : 1

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            gradient: GoldGradient {}
            visible: root.selected
        }

        Label {
            anchors.centerIn: parent
            text: root.text
            color: root.selected ? Theme.ink : Theme.text
            font.weight: Font.Black
        }
    }
}
