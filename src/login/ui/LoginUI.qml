import QtQuick

Item {
    anchors.fill: parent

    // One backdrop and logo for the splash and the login screen, which has them where the splash has them,
    // so that only the buttons seem to arrive.
    Item {
        anchors.fill: parent
        visible: splash.visible || loginScreen.visible

        TitleBackdrop {}

        Emblem { id: emblem; anchors { centerIn: parent; verticalCenterOffset: -120 } }
    }

    Item {
        id: loginScreen

        objectName: "loginScreen"
        anchors.fill: parent

        InputShield {}

        LoginOptions {
            objectName: "andoroidLoginOption"
            // The backdrop's item lies exactly where this one does.
            anchors.horizontalCenter: parent.horizontalCenter
            y: emblem.y + emblem.height + 36
            accountText: "Google"
            accountAction: "google"
        }

        LoginOptions {
            objectName: "iOSLoginOption"
            anchors.horizontalCenter: parent.horizontalCenter
            y: emblem.y + emblem.height + 36
            accountText: "Apple"
            accountAction: "apple"
        }
    }

    Splash { id: splash; objectName: "splashUI" }
}
