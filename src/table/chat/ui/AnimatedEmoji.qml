// An emoji in motion. Neighbours in a pack move differently: they hop, rock, throb or shiver.
import QtQuick

Item {
    id: root

    property int index: 0
    property real phase
    readonly property real wave: Math.sin(2 * Math.PI * phase)
    readonly property var motion: [{ hop: 60 }, { rock: 16 }, { throb: 0.14 }, { shiver: 14, rock: 4 }][index % 4]

    anchors.centerIn: parent
    // A little smaller than a player's picture at a seat, beside which it floats.
    width: 240
    height: width

    NumberAnimation on phase { running: root.visible; loops: Animation.Infinite; from: 0; to: 1; duration: 900 }

    Glow { anchors.centerIn: parent; size: root.width * 1.7; opacity: 0.7 }

    Picture {
        readonly property bool received: true

        x: (root.motion.shiver ?? 0) * Math.sin(8 * Math.PI * root.phase)
        y: -(root.motion.hop ?? 0) * Math.abs(root.wave)
        width: root.width
        height: root.height
        rotation: (root.motion.rock ?? 0) * root.wave
        scale: 1 + (root.motion.throb ?? 0) * root.wave
        source: "Emoji/" + root.index
    }
}
