import QtQuick

Popup {
    title: "More Games"
    panelWidth: 820
    panelHeight: 620
    dimmerName: "moreGamesUI"

    ScrollView { objectName: "_moregamecellParent"; anchors.fill: parent }
}
