// Holds the place of a product page that the player closed, so that the others stay under their dots.
import QtQuick

Item {
    width: parent?.pageWidth ?? 0
    height: parent?.height ?? 0

    ListRow { anchors.fill: parent }

    EmptyState { anchors.fill: parent; icon: "cart"; text: "This product is closed." }
}
