// One line of text. Always plain, so that nothing a player types is read as markup.
import QtQuick

Text {
    color: Theme.text
    textFormat: Text.PlainText
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    font.weight: Font.Bold
}
