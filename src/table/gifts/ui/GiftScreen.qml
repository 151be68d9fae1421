// The gift picker.
import QtQuick

SeatSheet {
    title: "Send a Gift"
    offer: ScrollGrid { objectName: "container"; anchors.fill: parent; emptyIcon: "gift"; emptyText: "No gifts today." }
}
