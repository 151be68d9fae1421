// The thin indicator on the edge of a view whose content does not fit.
import QtQuick

Rectangle {
    required property Flickable view
    readonly property bool sideways: view.flickableDirection === Flickable.HorizontalFlick
    readonly property real track: sideways ? view.width : view.height
    readonly property real share: sideways ? view.visibleArea.widthRatio : view.visibleArea.heightRatio
    readonly property real start: sideways ? view.visibleArea.xPosition : view.visibleArea.yPosition
    readonly property real length: Math.max(32, share * track)
    readonly property real offset: share < 1 ? Math.max(0, Math.min(1, start / (1 - share))) * (track - length) : 0

    parent: view
    x: sideways ? offset : view.width - width - 2
    y: sideways ? view.height - height - 2 : offset
    width: sideways ? length : 4
    height: sideways ? 4 : length
    radius: 2
    color: view.moving ? Theme.gold : Theme.muted
    opacity: 0.6
    visible: share > 0 && share < 0.999
}
