// What shows until the first screen opens. The busy overlay's texts go below the logo.
import QtQuick

Item {
    anchors.fill: parent

    InputShield {}

    TitleBackdrop {}

    Emblem { anchors { centerIn: parent; verticalCenterOffset: -120 } }
}
