// Tells by its colour whether a player is online.
import QtQuick

Rectangle {
    width: 20
    height: 20
    radius: 10
    border { color: Theme.panelBottom; width: 3 }
}
