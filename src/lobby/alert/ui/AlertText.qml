// An alert's message; a long one shrinks to fit.
import QtQuick

Paragraph {
    fontSizeMode: Text.Fit
    minimumPixelSize: Theme.fontCaption
    font.pixelSize: 24
}
