import QtQuick

Item {
    anchors.fill: parent

    Item {
        objectName: "loginScreen"
        anchors.fill: parent

        InputShield {}

        TitleBackdrop {}

        // Where the splash has it, so that only the buttons seem to arrive.
        Emblem { id: emblem; anchors { centerIn: parent; verticalCenterOffset: -120 } }

        LoginOptions {
            objectName: "andoroidLoginOption"
            anchors { horizontalCenter: parent.horizontalCenter; top: emblem.bottom; topMargin: 36 }
            accountText: "Google"
            accountAction: "google"
        }

        LoginOptions {
            objectName: "iOSLoginOption"
            anchors { horizontalCenter: parent.horizontalCenter; top: emblem.bottom; topMargin: 36 }
            accountText: "Apple"
            accountAction: "apple"
        }
    }

    Splash { objectName: "splashUI" }
}
