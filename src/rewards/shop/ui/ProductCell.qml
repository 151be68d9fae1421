import QtQuick

Item {
    width: parent?.pageWidth ?? 0
    height: parent?.height ?? 0

    RemotePicture { objectName: "itemImg"; anchors.fill: parent; radius: Theme.radius; fit: Picture.Cover }
}
