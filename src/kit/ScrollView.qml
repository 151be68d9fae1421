// A column of rows that scrolls.
import QtQuick

Scroller {
    id: root

    property alias spacing: column.spacing
    default property alias items: column.data

    content: column

    Column {
        id: column

        width: root.width - (root.contentHeight > root.height ? Theme.scrollGutter : 0)
        spacing: Theme.gap
    }
}
