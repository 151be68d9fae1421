// The gold heading of a screen or a popup.
import QtQuick

Label {
    color: Theme.gold
    horizontalAlignment: Text.AlignHCenter
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: Theme.fontBody
    font.pixelSize: Theme.fontTitle
    font.weight: Font.Black
}
