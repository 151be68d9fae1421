// A centred grid of cells that scrolls.
import QtQuick

Scroller {
    id: root

    property alias columns: grid.columns
    property alias spacing: grid.spacing
    default property alias items: grid.data

    content: grid
    contentWidth: width

    Grid {
        id: grid

        // Measured as a full row, so that a short list starts where a long one does.
        readonly property real cellWidth: children.length > 0 ? children[0].width : 0

        x: Math.max(0, Math.round((root.width - columns * (cellWidth + spacing) + spacing) / 2))
        columns: Math.max(1, Math.floor((root.width + spacing) / Math.max(1, cellWidth + spacing)))
        spacing: 12
    }
}
