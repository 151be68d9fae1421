// What shows until the first screen opens.
import QtQuick

Item {
    anchors.fill: parent

    Backdrop {}

    Picture {
        anchors.centerIn: parent
        width: 540
        height: 320
        source: "logo"
    }
}
