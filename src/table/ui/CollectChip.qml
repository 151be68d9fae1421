// A stake in flight.
import QtQuick

Pill {
    width: amount.width + 20
    height: 34
    color: Theme.night
    border.color: Theme.gold

    ChipAmount { id: amount; anchors.centerIn: parent; labelName: "chips"; fontSize: Theme.fontSmall }
}
