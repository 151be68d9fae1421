// A popup of the team screens. It takes no input on its way out.
import QtQuick

Popup {
    id: root

    dimmerName: "_blurBG"
    panelWidth: 920
    panelHeight: 640

    InputShield { objectName: "exitShield"; parent: root; z: 1; visible: false }
}
