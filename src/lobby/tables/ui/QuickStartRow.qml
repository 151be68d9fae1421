// The quick-start switch of a new table.
import QtQuick

ListRow {
    implicitHeight: 68

    Picture { x: 18; anchors.verticalCenter: parent.verticalCenter; width: 34; height: 34; source: "emoji:⚡" }
    Label { x: 64; anchors.verticalCenter: parent.verticalCenter; text: "Quick start" }

    Toggle {
        objectName: "isQuick"
        anchors { right: parent.right; rightMargin: Theme.padding; verticalCenter: parent.verticalCenter }
    }
}
