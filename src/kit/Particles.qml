// Coins, sparks or confetti. The particle system exists only while particles are in the air.
import QtQuick
import QtQuick.Particles
import Zorvat.Engine

Item {
    id: root

    property string kind: "coins"
    property real rate: 40
    property bool playing: false

    readonly property int warmUpTime: 100
    readonly property var look: {
        switch (kind) {
        case "sparks":
            return { picture: "spark", color: Theme.goldLight, hues: 0.1, size: 34, endSize: 6,
                     life: 800, speed: 170, spread: 180, gravity: 40 };
        case "confetti":
            return { picture: "confetti", color: "#FFD8C0", hues: 0.75, size: 22, endSize: 18,
                     life: 2400, speed: 380, spread: 70, gravity: 380 };
        default:
            return { picture: "coin", color: "white", hues: 0, size: 34, endSize: 28,
                     life: 1300, speed: 400, spread: 40, gravity: 900 };
        }
    }

    function burst(count) {
        linger();
        field.item?.burst(count);
    }

    function play() {
        playing = true;
    }

    function stop() {
        if (playing)
            linger();
        playing = false;
    }

    function linger() {
        field.lingering = true;
        lastParticle.restart();
    }

    Timer {
        id: lastParticle

        interval: root.look.life + 2 * root.warmUpTime
        // The loader is gone if the screen was destroyed while particles were in the air.
        onTriggered: if (field) field.lingering = false
    }

    Loader {
        id: field

        property bool lingering: false

        anchors.fill: parent
        active: root.visible && (root.playing || lingering)

        // Qt 6.4 refuses to make a Loader's inline component bound to this file, and the lint reads this file's ids
        // only from inside a bound one.
        // qmllint disable unqualified
        sourceComponent: ParticleSystem {
            id: system

            property int held: 0
            property bool warm: false

            function burst(count) {
                if (warm)
                    emitter.burst(count);
                else
                    held += count;
            }

            // What is held goes out from a handler, which Qt switches off together with the system, as the
            // loader lets it go or its screen is destroyed. A script at the end of the pause would still run.
            onWarmChanged: emitter.burst(held)

            // A new system drops what is emitted before its picture has loaded.
            SequentialAnimation {
                running: true

                PauseAnimation { duration: root.warmUpTime }
                PropertyAction { target: system; property: "warm"; value: true }
            }

            ImageParticle {
                source: Engine.assetUrl("pictures/Particles/" + root.look.picture + ".png")
                color: root.look.color
                colorVariation: root.look.hues
                rotationVariation: 180
                rotationVelocityVariation: 300
            }

            Emitter {
                id: emitter

                anchors.fill: parent
                enabled: root.playing
                emitRate: root.rate
                maximumEmitted: 300
                lifeSpan: root.look.life
                size: root.look.size
                endSize: root.look.endSize
                sizeVariation: 6
                acceleration: PointDirection { y: root.look.gravity }
                velocity: AngleDirection {
                    angle: -90
                    angleVariation: root.look.spread
                    magnitude: root.look.speed
                    magnitudeVariation: root.look.speed / 2
                }
            }
        }
        // qmllint enable unqualified
    }
}
