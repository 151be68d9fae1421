// Lettering printed on the felt.
import QtQuick

Label {
    anchors.horizontalCenter: parent.horizontalCenter
    opacity: 0.1
    font.weight: Font.Black
    font.letterSpacing: 8
}
