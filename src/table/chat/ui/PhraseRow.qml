// A phrase to send.
import QtQuick

Item {
    width: parent?.width ?? 0
    height: 52

    RowButton { objectName: "chatRender"; height: parent.height; arrow: false }
}
