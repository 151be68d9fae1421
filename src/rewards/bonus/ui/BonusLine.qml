// One amount of the collect panel.
import QtQuick

ListRow {
    id: root

    property alias caption: caption.text
    property alias labelName: amount.objectName

    height: 62

    Label { id: caption; x: 18; height: root.height; color: root.mine ? Theme.text : Theme.muted }

    Label {
        id: amount

        anchors { fill: parent; leftMargin: 150; rightMargin: 18 }
        horizontalAlignment: Text.AlignRight
        color: root.mine ? Theme.gold : Theme.text
        font { pixelSize: Theme.fontHeading; weight: Font.Black }
    }
}
