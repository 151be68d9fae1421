import QtQuick

Picture {
    width: 88
    height: 88
    source: "coin"
}
