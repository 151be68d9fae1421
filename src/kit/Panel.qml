// The gold-edged surface of popups and sheets.
import QtQuick

Rectangle {
    radius: Theme.panelRadius
    border.color: Theme.gold
    border.width: 2
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.panelTop }
        GradientStop { position: 1; color: Theme.panelBottom }
    }
}
