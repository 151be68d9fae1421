// The tab that opens the log.
import QtQuick

Item {
    anchors.fill: parent

    Tappable {
        id: tab

        objectName: "openLog"
        action: "open"
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.touchSize
        height: Theme.touchSize

        Rectangle {
            x: -radius
            width: 28 + radius
            height: tab.height
            radius: 12
            color: Theme.well
            border.color: Theme.edge
            opacity: tab.hovered || tab.down ? 1 : 0.6

            Icon {
                anchors { centerIn: parent; horizontalCenterOffset: parent.radius / 2 }
                name: "wrench"
                size: 18
                tint: tab.down ? Theme.gold : Theme.muted
            }
        }
    }
}
