// The base of every button: no look, and passes its action to the screen that owns it.
import QtQuick
import Zorvat.Engine

// Not an AbstractButton, whose final `action` and `icon` properties cannot hold a name.
Item {
    id: root

    property string action
    property string text
    property bool checkable: false
    property bool checked: false
    // Checking it unchecks its exclusive siblings.
    property bool autoExclusive: false
    readonly property bool down: area.containsPress
    readonly property bool hovered: enabled && area.containsMouse

    signal clicked
    // Raised for the player's changes only.
    signal toggled

    onClicked: Engine.act(root, action)
    onCheckedChanged: {
        if (!checked || !autoExclusive || !parent)
            return;
        for (const sibling of Array.from(parent.children)) {
            if (sibling !== root && sibling.autoExclusive)
                sibling.checked = false;
        }
    }

    MouseArea {
        id: area

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: root.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: {
            if (root.checkable && !(root.checked && root.autoExclusive)) {
                root.checked = !root.checked;
                root.toggled();
            }
            root.clicked();
        }
    }
}
