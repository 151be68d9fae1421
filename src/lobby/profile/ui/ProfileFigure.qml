// One statistic of a profile, a third of its parent wide.
import QtQuick

ListRow {
    id: root

    property alias name: figure.objectName
    property alias figureColor: figure.color
    property alias caption: caption.text
    property string icon

    width: ((parent?.width ?? 0) - 24) / 3
    height: 92

    Icon { x: 18; anchors.verticalCenter: parent.verticalCenter; name: root.icon; size: 34; tint: Theme.gold }

    Column {
        x: 68
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - x - 12
        spacing: 2

        Caption { id: caption }
        Heading { id: figure; width: parent.width }
    }
}
