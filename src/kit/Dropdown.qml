// A choice from a list of strings.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T

T.ComboBox {
    id: root

    component Swatch: Rectangle {
        anchors { fill: parent; topMargin: 10; bottomMargin: 10 }
        radius: 8
        border.color: Theme.edge
    }

    property int visibleRows: 5
    // The options are colours, and show as such.
    property bool swatches: false

    implicitWidth: 280
    implicitHeight: Theme.controlHeight
    leftPadding: 18
    rightPadding: 48
    hoverEnabled: true
    focusPolicy: Qt.NoFocus

    background: FieldFrame { active: root.down }

    contentItem: Label {
        text: root.swatches ? "" : root.displayText
        color: root.enabled ? Theme.text : Theme.muted

        Swatch { visible: root.swatches && root.displayText !== ""; color: root.swatches && root.displayText !== "" ? root.displayText : "white" }
    }

    indicator: Icon {
        x: root.width - width - 16
        y: (root.height - height) / 2
        name: root.popup.visible ? "up" : "down"
        size: 22
        tint: root.enabled ? Theme.gold : Theme.muted
    }

    delegate: T.ItemDelegate {
        id: option

        required property int index
        required property var modelData

        width: list.width - (root.count > root.visibleRows ? Theme.scrollGutter : 0)
        height: Theme.touchSize
        leftPadding: 12
        rightPadding: 12
        text: option.modelData
        hoverEnabled: true
        focusPolicy: Qt.NoFocus

        background: Rectangle {
            radius: 10
            color: option.index === root.currentIndex ? Theme.highlight : option.hovered ? Theme.row : "transparent"
        }

        contentItem: Label {
            text: root.swatches ? "" : option.text
            color: option.index === root.currentIndex ? Theme.gold : Theme.text

            Swatch { visible: root.swatches; color: root.swatches && option.text !== "" ? option.text : "white" }
        }
    }

    // The popup lives in the window's overlay, outside the scaled canvas: its place is
    // in canvas units but its size is in pixels, so the sheet is scaled by hand.
    popup: T.Popup { // qmllint disable deferred-property-id
        id: menu

        property real zoom: 1
        property bool above: false

        // So that the back key closes the list; the field itself takes no focus.
        focus: true

        y: above ? -sheet.height - 4 : root.height + 4
        width: sheet.width * zoom
        height: sheet.height * zoom
        onAboutToShow: {
            var box = root.mapToItem(null, 0, 0, root.width, root.height);
            zoom = box.width / root.width;
            above = box.bottom + height > root.Window.height && box.top > height;
            list.positionViewAtIndex(root.currentIndex, ListView.Center);
        }

        FieldFrame {
            id: sheet

            width: root.width
            // Half a row peeps out to show that the list goes on.
            height: Math.min(root.count, root.visibleRows + 0.5) * Theme.touchSize + 12
            scale: menu.zoom
            transformOrigin: Item.TopLeft
            color: Theme.panelBottom
            active: true

            ListView {
                id: list

                anchors.fill: parent
                anchors.margins: 6
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: menu.visible ? root.delegateModel : null

                ScrollThumb { view: list }
            }
        }
    }
}
