import QtQuick
import Zorvat.Engine

Popup {
    id: root

    // Where the photo is to go. Setting it switches the camera on.
    property string photoFile
    property string savedFile
    readonly property string problem: finder.status === Loader.Error ? "The camera cannot be used." : finder.item?.problem ?? ""

    title: "Camera"
    panelWidth: 680
    onPhotoFileChanged: finder.setSource("Viewfinder.qml", { file: photoFile })

    FieldFrame {
        anchors { fill: parent; bottomMargin: shutter.height + 20 }

        Spinner { anchors.centerIn: parent; visible: finder.status === Loader.Null }

        Loader { id: finder; anchors { fill: parent; margins: Theme.gap } }

        EmptyState { anchors.centerIn: parent; icon: "camera"; text: root.problem; visible: text !== "" }
    }

    Connections {
        target: finder.item

        function onSaved(path) {
            root.savedFile = path;
            Engine.act(shutter, "taken");
        }
    }

    GameButton {
        id: shutter

        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        text: "Take photo"
        icon: "camera"
        action: "shoot"
        enabled: finder.item?.ready ?? false
        onClicked: (finder.item as Viewfinder).shoot()
    }
}
