// One line of the log, coloured by its level.
import QtQuick

Label {
    property string line
    // Info, warning, error.
    property int level

    // Laying out a whole server reply would be slow; standard error has all of it.
    readonly property int longest: 1000

    objectName: "logRow"
    width: parent ? parent.width : 0
    text: line.length > longest ? line.slice(0, longest) + "…" : line
    color: [Theme.text, Theme.gold, Theme.danger][level]
    wrapMode: Text.Wrap
    font.pixelSize: Theme.fontCaption
    font.weight: Font.Normal
}
