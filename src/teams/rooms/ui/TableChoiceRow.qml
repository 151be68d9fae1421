// A labelled list in the form of a new team table.
import QtQuick

ListRow {
    property alias label: label.text
    property alias picture: picture.source
    property alias listName: list.objectName
    property alias model: list.model

    implicitHeight: 76

    Picture { id: picture; x: 18; anchors.verticalCenter: parent.verticalCenter; width: 34; height: 34 }
    Label { id: label; x: 64; anchors.verticalCenter: parent.verticalCenter }

    Dropdown { id: list; anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter } width: 340 }
}
