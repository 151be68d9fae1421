// Pages side by side, of which one shows, above a dot for each between two arrows.
pragma ComponentBehavior: Bound
import QtQuick

Item {
    id: root

    property int count: 0
    property int page: 0
    // From 0 at the first page to 1 at the last.
    property real value: 0
    property alias emptyText: notice.text
    property alias emptyIcon: notice.icon

    Item {
        id: view

        anchors { fill: parent; bottomMargin: bar.height + Theme.gap }
        clip: true

        Row {
            readonly property real pageWidth: view.width

            objectName: "pages"
            x: -root.value * Math.max(0, width - view.width)
            height: view.height
        }

        EmptyState { id: notice; anchors.fill: parent; visible: root.count === 0 }
    }

    Row {
        id: bar

        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        height: Theme.touchSize
        spacing: 16
        visible: root.count > 0

        IconButton { action: "prev"; icon: "back"; size: bar.height; enabled: root.page > 0 }

        Row {
            id: dots

            readonly property real pitch: Math.min(22, (root.width - 150) / Math.max(1, root.count))

            anchors.verticalCenter: parent.verticalCenter
            spacing: pitch * 0.45

            Repeater {
                model: root.count

                Rectangle {
                    required property int index

                    width: dots.pitch * 0.55
                    height: width
                    radius: width / 2
                    color: index === root.page ? "#00FF00" : "white"
                }
            }
        }

        IconButton { action: "next"; icon: "next"; size: bar.height; enabled: root.page < root.count - 1 }
    }
}
