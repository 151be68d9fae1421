// A long list or grid whose rows the game code makes only as they come into view.
pragma ComponentBehavior: Bound
import QtQuick
import Zorvat.Engine

GridView {
    id: root

    property int columns: 1
    property real rowHeight: 78
    property real spacing: Theme.gap
    property string emptyText
    property string emptyIcon: "info"
    readonly property bool overflows: Math.ceil(count / columns) * cellHeight > height

    cellWidth: Math.max(1, Math.floor((width - (overflows ? Theme.scrollGutter : 0)) / columns))
    cellHeight: rowHeight + spacing
    clip: true
    currentIndex: -1
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.DragOverBounds

    delegate: Item {
        id: slot

        required property int index

        width: root.cellWidth - root.spacing * (root.columns - 1) / root.columns
        height: root.rowHeight
        // Shares the gaps out, so that both outer columns touch the list's edges.
        transform: Translate { x: root.spacing * (slot.index % root.columns) / root.columns }
        Component.onCompleted: Engine.fillSlot(root, slot, index)
        Component.onDestruction: Engine.clearSlot(this)
    }

    ScrollThumb { view: root }

    EmptyNotice {
        view: root
        empty: root.count === 0
        text: root.emptyText
        icon: root.emptyIcon
    }
}
