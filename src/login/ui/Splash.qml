// What shows until the first screen opens: the login screen's backdrop and logo, which lie behind it, and
// nothing that can be pressed. The busy overlay's texts go below the logo.
import QtQuick

Item {
    anchors.fill: parent

    InputShield {}
}
