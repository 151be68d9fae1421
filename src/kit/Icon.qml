// A one-colour symbol from the icon set.
import QtQuick

Picture {
    property string name
    property real size: 28

    width: size
    height: size
    source: name ? "Icons/" + name : ""
    tint: Theme.text
}
