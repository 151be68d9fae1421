// A hairline between sections.
import QtQuick

Rectangle {
    width: parent?.width ?? 0
    height: 1
    color: Theme.edge
}
