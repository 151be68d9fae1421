// A one-line text field with a placeholder and an optional icon.
import QtQuick
import QtQuick.Templates as T

T.TextField {
    id: root

    property string icon

    implicitWidth: 360
    implicitHeight: Theme.controlHeight
    leftPadding: icon ? 52 : 18
    rightPadding: 18
    verticalAlignment: TextInput.AlignVCenter
    color: enabled ? Theme.text : Theme.muted
    placeholderTextColor: Theme.muted
    selectionColor: Theme.gold
    selectedTextColor: Theme.ink
    selectByMouse: true
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    font.weight: Font.Bold
    // Out of use, a long text shows its start, where a player begins to read.
    onActiveFocusChanged: if (!activeFocus) cursorPosition = 0
    onTextChanged: if (!activeFocus) cursorPosition = 0

    background: FieldFrame {
        active: root.activeFocus

        Icon {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            name: root.icon
            size: 24
            tint: Theme.muted
        }

        Placeholder { field: root }
    }
}
