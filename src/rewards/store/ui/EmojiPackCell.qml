pragma ComponentBehavior: Bound
import QtQuick

PackCard {
    id: root

    property int first

    Grid {
        anchors.centerIn: parent
        columns: 3
        columnSpacing: 18
        rowSpacing: 8

        Repeater {
            model: 12

            Picture {
                required property int index

                width: 60
                height: 60
                source: "Emoji/" + (root.first + index)
            }
        }
    }
}
