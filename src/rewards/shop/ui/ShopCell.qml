pragma ComponentBehavior: Bound
import QtQuick

Item {
    component Field: InputField {
        width: form.half
        height: 52
    }

    width: parent?.pageWidth ?? 0
    height: parent?.height ?? 0

    ListRow { anchors.fill: parent }

    PageStrip {
        id: pictures

        objectName: "productParent"
        x: 16
        y: 16
        width: 380
        height: parent.height - 28
        emptyIcon: "gallery"
        emptyText: "No picture"
    }

    Flow {
        id: form

        readonly property real half: Math.floor((width - spacing) / 2)

        objectName: "form"
        anchors { left: pictures.right; right: parent.right; top: parent.top; margins: 16; leftMargin: 20 }
        spacing: 10

        // Clear of the page's close button.
        Label {
            objectName: "descriptionTxt"
            width: form.width - pageClose.width - 10
            height: 68
            wrapMode: Text.Wrap
            lineHeight: 1.15
        }

        Dropdown { objectName: "size"; width: form.half; height: 52; enabled: count > 0 }
        Dropdown { objectName: "color"; width: form.half; height: 52; enabled: count > 0; swatches: true }

        Field { objectName: "full_name"; placeholderText: "Full name" }
        Field { objectName: "country"; placeholderText: "Country" }
        Field { objectName: "address"; placeholderText: "Address"; width: form.width }
        Field { objectName: "city"; placeholderText: "City" }
        Field { objectName: "state"; placeholderText: "State" }
        Field { objectName: "postal_code"; placeholderText: "Postal code" }
        Field { objectName: "telephone"; placeholderText: "Telephone"; inputMethodHints: Qt.ImhDialableCharactersOnly }

        GameButton { objectName: "btnChipTxt"; action: "chipsubmit"; width: form.half; height: 72; fontSize: 20 }
        GameButton { objectName: "btnRdpTxt"; action: "rdpsubmit"; width: form.half; height: 72; fontSize: 20; kind: "success" }
    }

    // Takes this product away; the shop's own cross, on its corner, closes the shop.
    CloseButton {
        id: pageClose

        objectName: "closeBtn"
        anchors { right: form.right; top: form.top }
        size: Theme.touchSize
    }
}
