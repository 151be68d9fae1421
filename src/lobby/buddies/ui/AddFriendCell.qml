import QtQuick

RowButton {
    id: root

    action: "viewProfile"
    height: 78
    arrow: true

    BuddySummary { x: 14; width: hint.x - x - 16 }

    Caption { id: hint; x: root.width - width - 46; height: root.height; text: "View profile" }
}
