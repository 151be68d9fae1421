// The hint inside an empty text field.
import QtQuick

Label {
    required property Item field

    // The field is a TextInput or a TextEdit, which share these properties but no type that has them.
    // qmllint disable type
    x: field.leftPadding
    y: field.topPadding
    width: field.width - field.leftPadding - field.rightPadding
    height: field.height - field.topPadding - field.bottomPadding
    text: field.length === 0 && !field.preeditText ? field.placeholderText : ""
    color: field.placeholderTextColor
    horizontalAlignment: field.horizontalAlignment
    verticalAlignment: field.verticalAlignment
    // qmllint enable type
    font.weight: Font.Normal
}
