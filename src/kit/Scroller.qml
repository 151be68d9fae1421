// What the scrolling containers share: clipping, the indicator and the empty state.
import QtQuick

Flickable {
    id: root

    // The positioner that holds the rows.
    required property Item content
    property string emptyText
    property string emptyIcon: "info"

    contentWidth: content.width
    contentHeight: content.height
    clip: true
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.DragOverBounds

    ScrollThumb { view: root }

    EmptyNotice {
        view: root
        empty: root.content.children.length === 0
        text: root.emptyText
        icon: root.emptyIcon
    }
}
