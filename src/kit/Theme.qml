// The colours and sizes that every screen shares.
pragma Singleton
import QtQuick

QtObject {
    readonly property color text: "#FFF8E7"
    readonly property color muted: "#9AA6C8"
    readonly property color ink: "#4A2A00"
    readonly property color gold: "#F5C451"
    readonly property color goldLight: "#FFD968"
    readonly property color goldDark: "#F0A51E"
    readonly property color danger: "#E5484D"
    readonly property color success: "#2FBF71"
    readonly property color positive: "#8DF59B"
    readonly property color night: "#090E22"
    readonly property color panelTop: "#23305F"
    readonly property color panelBottom: "#131B3A"

    // Translucent, so that they sit on any background. Qt reads eight digits as AARRGGBB.
    readonly property color well: "#B30B1126"
    readonly property color edge: "#2EFFFFFF"
    readonly property color row: "#14FFFFFF"
    readonly property color highlight: "#26F5C451"
    readonly property color shadow: "#59000000"
    readonly property color dim: "#C7050814"

    readonly property string fontFamily: "Lato"
    readonly property int fontCaption: 16
    readonly property int fontSmall: 18
    readonly property int fontBody: 22
    readonly property int fontHeading: 26
    readonly property int fontTitle: 34

    readonly property int gap: 8
    readonly property int padding: 24
    readonly property int scrollGutter: 12
    readonly property int radius: 16
    readonly property int panelRadius: 24
    readonly property int touchSize: 48
    readonly property int controlHeight: 56

    readonly property int quick: 120
    readonly property real disabledOpacity: 0.45
}
