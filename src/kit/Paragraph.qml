// Centred, wrapping text.
import QtQuick

Label {
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
    lineHeight: 1.15
    font.weight: Font.Medium
}
