import QtQuick

Item {
    property alias emptyText: marker.text
    property alias emptyIcon: marker.icon

    LazyList { objectName: "rows"; anchors.fill: parent }

    EmptyState { id: marker; objectName: "error"; anchors.fill: parent; visible: false }
}
