// A row of cells that scrolls sideways, centred while it fits.
import QtQuick

Scroller {
    id: root

    property alias spacing: row.spacing
    property bool centered: true
    default property alias items: row.data

    // The lint reads a function, not a handler that takes parameters: the handler only hands them on.
    function scrollBy(delta: real) {
        var end = Math.max(0, root.contentWidth - root.width);
        root.contentX = Math.max(0, Math.min(end, root.contentX - delta));
    }

    content: row
    flickableDirection: Flickable.HorizontalFlick

    Row {
        id: row

        x: root.centered ? Math.max(0, Math.round((root.width - width) / 2)) : 0
        height: root.height
        spacing: 12
    }

    // A Flickable ignores the upright wheel of a mouse when it only moves sideways.
    WheelHandler {
        onWheel: event => root.scrollBy(event.angleDelta.y)
    }
}
