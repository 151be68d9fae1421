// A text field of several lines, with a placeholder; it scrolls to keep the cursor in sight.
import QtQuick
import QtQuick.Templates as T

T.TextArea {
    id: root

    readonly property real inset: 14

    // A TextArea scrolls only inside a Flickable, which would hide it from the game code.
    function revealCursor() {
        const below = cursorRectangle.bottom - (height - inset);
        const above = inset - cursorRectangle.top;
        if (!activeFocus)
            topPadding = inset;
        else if (below > 0.5)
            topPadding -= below;
        else if (above > 0.5)
            topPadding += above;
    }

    implicitWidth: 480
    implicitHeight: 160
    padding: inset
    leftPadding: 18
    rightPadding: 18
    clip: true
    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.Wrap
    color: enabled ? Theme.text : Theme.muted
    placeholderTextColor: Theme.muted
    selectionColor: Theme.gold
    selectedTextColor: Theme.ink
    selectByMouse: true
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    font.weight: Font.Medium
    onCursorRectangleChanged: Qt.callLater(revealCursor) // qmllint disable type

    background: FieldFrame {
        active: root.activeFocus

        Placeholder {
            field: root
            wrapMode: Text.Wrap
        }
    }
}
