// The recent log lines.
import QtQuick

Popup {
    title: "Log"
    panelWidth: width - 120
    panelHeight: height - 80

    GameButton {
        objectName: "clearLog"
        y: -height - 14
        width: 140
        height: Theme.touchSize
        kind: "secondary"
        icon: "trash"
        text: "Clear"
        action: "clear"
    }

    FieldFrame { anchors.fill: parent }

    ScrollView {
        objectName: "lines"
        anchors { fill: parent; margins: 12 }
        spacing: 4
        emptyText: "The log is empty."
    }
}
