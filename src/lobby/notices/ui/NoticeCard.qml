// A notice with a picture, a title, a message and one button.
import QtQuick

Item {
    id: root

    property string groupName: "_UI"
    property string panelName: "panelRect"
    property alias title: title.text
    property alias message: message.text
    property alias buttonText: button.text
    property alias action: button.action
    property alias buttonName: button.objectName
    default property alias art: stage.data

    anchors.fill: parent

    InputShield {}

    Popup {
        objectName: root.groupName
        panelName: root.panelName
        titleName: ""
        panelWidth: 600
        panelHeight: 500
        closable: false

        Item { id: stage; width: parent.width; height: 210 }

        Title { id: title; objectName: "title"; y: 214; width: parent.width; height: 48 }

        Paragraph {
            id: message

            objectName: "msgText"
            anchors { top: title.bottom; bottom: button.top; bottomMargin: 12 }
            width: parent.width
        }

        GameButton {
            id: button

            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: 280
            height: 68
        }
    }
}
