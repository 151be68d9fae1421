// A caption over one control of the team form.
import QtQuick

Column {
    property alias caption: caption.text

    spacing: 6

    Caption { id: caption; x: 4 }
}
