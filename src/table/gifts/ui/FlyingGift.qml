// A gift on its way to a seat.
import QtQuick

Item {
    width: 56
    height: width

    Glow { anchors.centerIn: parent; size: 110 }
    Picture { objectName: "gift"; anchors.fill: parent }
}
