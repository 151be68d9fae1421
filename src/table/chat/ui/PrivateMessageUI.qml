// Messages for one seat.
import QtQuick

SeatSheet {
    title: "Private Message"
    offer: ScrollView { objectName: "container"; anchors.fill: parent; emptyIcon: "mail"; emptyText: "No messages yet." }
}
