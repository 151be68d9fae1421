import QtQuick

Popup {
    title: "Private Table"
    panelWidth: 632
    panelHeight: 384

    PrivateChoice { createAction: "createTable"; joinAction: "joinTable" }
}
