// The live picture of the camera. A file of its own, so that Qt Multimedia loads on first use only.
import QtQuick
import QtMultimedia

Loader {
    id: root

    required property string file
    readonly property bool ready: item?.ready ?? false
    readonly property string problem: item?.problem ?? "No camera was found."

    signal saved(string path)

    function shoot() {
        item.shoot(file); // qmllint disable type
    }

    active: devices.videoInputs.length > 0

    MediaDevices { id: devices }

    sourceComponent: VideoOutput {
        id: output

        readonly property bool ready: still.readyForCapture
        readonly property string problem: camera.errorString || still.errorString

        function shoot(file) {
            still.captureToFile(file);
        }

        // Qt 6.4 corrupts the heap when a session is destroyed with its parts still attached.
        Component.onDestruction: {
            camera.stop();
            session.imageCapture = null;
            session.camera = null;
            session.videoOutput = null;
        }

        Camera { id: camera; active: true }
        ImageCapture { id: still; onImageSaved: (request, path) => root.saved(path) }
        CaptureSession { id: session; camera: camera; imageCapture: still; videoOutput: output }
    }
}
