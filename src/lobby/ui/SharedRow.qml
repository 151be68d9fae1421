// A row whose shown children share its width; each takes `cellWidth`.
import QtQuick

Row {
    readonly property real cellWidth: (width + spacing) / Math.max(1, visibleChildren.length) - spacing

    spacing: Theme.padding
}
