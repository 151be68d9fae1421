import QtQuick

PackCard {
    ScrollView { objectName: "cellContent"; anchors.fill: parent; spacing: 6 }
}
