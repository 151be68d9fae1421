import QtQuick

Item {
    anchors.fill: parent

    InputShield {}

    Rectangle { objectName: "background"; anchors.fill: parent; color: "black" }

    // Below the centre, clear of the splash's logo.
    Pill {
        id: disc

        objectName: "obj"
        anchors { centerIn: parent; verticalCenterOffset: 140 }
        width: 88
        height: 88
        color: Theme.night
        border.color: Qt.alpha(Theme.gold, 0.5)

        Spinner { anchors.centerIn: parent }
    }

    Pill {
        anchors { horizontalCenter: parent.horizontalCenter; top: disc.bottom; topMargin: 16 }
        width: longest.width + 56
        color: Theme.night
        border.color: Qt.alpha(Theme.gold, 0.5)

        // The text counts one dot, then two: sized for two, the pill holds still and the dots grow.
        TextMetrics {
            id: longest

            font: status.font
            text: status.text.endsWith(".") ? status.text.replace(/\.*$/, "..") : status.text
        }

        Label { id: status; objectName: "loadTxt"; x: 28; anchors.verticalCenter: parent.verticalCenter }
    }
}
