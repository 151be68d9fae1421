// Asks for a table's code.
import QtQuick

Column {
    anchors.horizontalCenter: parent.horizontalCenter
    width: 440
    spacing: 18

    Medallion { anchors.horizontalCenter: parent.horizontalCenter; picture: "emoji:🔑" }

    Paragraph { width: parent.width; text: "Enter the code that the host shared."; color: Theme.muted }

    InputField {
        objectName: "joinCodeField"
        width: parent.width
        height: 68
        placeholderText: "Table code"
        horizontalAlignment: TextInput.AlignHCenter
        font.pixelSize: Theme.fontHeading
        font.letterSpacing: 2
    }
}
