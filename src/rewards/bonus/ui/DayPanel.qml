// One day of the login streak.
import QtQuick

Panel {
    id: root

    property int day
    // What the day pays unless the configuration says otherwise.
    property string amount

    x: (day - 1) * (width + 12)
    width: 128
    height: 112
    radius: Theme.radius
    border.color: tick.visible ? Theme.gold : Theme.edge
    border.width: tick.visible ? 3 : 1

    Caption {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 7
        text: "DAY " + root.day
        color: tick.visible ? Theme.gold : Theme.muted
    }

    Picture { anchors.centerIn: parent; width: 52; height: 44; source: root.day < 4 ? "coin" : root.day < 7 ? "chips" : "chest" }

    Label {
        objectName: "daysBonus"
        x: Theme.gap
        text: root.amount
        y: 78
        width: root.width - 2 * x
        horizontalAlignment: Text.AlignHCenter
        font.weight: Font.Black
    }

    Rectangle {
        id: tick

        objectName: "dayBonusTicks"
        x: root.width - 26
        y: -10
        width: 34
        height: 34
        radius: 17
        color: Theme.success
        border { color: Theme.text; width: 2 }
        visible: false

        Icon { anchors.centerIn: parent; name: "check"; size: 20 }
    }
}
