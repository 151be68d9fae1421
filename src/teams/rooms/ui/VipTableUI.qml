import QtQuick

Item {
    anchors.fill: parent

    InputShield {}

    Item {
        id: screen

        objectName: "_UI"
        anchors.fill: parent

        Backdrop {}

        Title { width: screen.width; height: 84; text: "Team Tables"; font.pixelSize: 42 }

        CloseButton { objectName: "closeBtn"; anchors { right: tableBox.right; top: parent.top; topMargin: 16 } }

        ScrollRow { objectName: "scroll"; anchors { left: tableBox.left; right: tableBox.right } y: 84; height: 76 }

        Item {
            id: tableBox

            objectName: "tableOrginalRef"
            anchors { fill: parent; leftMargin: 28; rightMargin: 28; topMargin: 164; bottomMargin: 96 }
        }

        Item { objectName: "hidePosRef"; x: screen.width * 1.5; anchors.verticalCenter: tableBox.verticalCenter }

        FieldFrame {
            objectName: "TableBoxObj"
            anchors.fill: tableBox
            radius: Theme.panelRadius

            ScrollGrid { objectName: "rooms"; anchors { fill: parent; margins: 12 } }

            EmptyState {
                objectName: "error"
                anchors.centerIn: parent
                visible: false
                icon: "users"
                text: "No table is open right now.\nCreate one for your team."
            }
        }

        GameButton {
            id: createButton

            objectName: "createTable"
            anchors { right: parent.horizontalCenter; rightMargin: 12; top: tableBox.bottom; topMargin: 18 }
            width: 280
            icon: "plus"
            text: "Create Table"
            action: "create"
        }

        GameButton {
            id: joinButton

            objectName: "joinTable"
            anchors { left: parent.horizontalCenter; leftMargin: 12; top: createButton.top }
            width: createButton.width
            kind: "secondary"
            icon: "lock"
            text: "Join by Code"
            action: "join"
        }

        Item { objectName: "createTableHideRef"; anchors.horizontalCenter: createButton.horizontalCenter; y: screen.height + 60 }
        Item { objectName: "joinTableHideRef"; anchors.horizontalCenter: joinButton.horizontalCenter; y: screen.height + 60 }
    }
}
