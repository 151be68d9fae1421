// The heading of a section, or a figure that should stand out.
import QtQuick

Label {
    font.pixelSize: Theme.fontHeading
    font.weight: Font.Black
}
