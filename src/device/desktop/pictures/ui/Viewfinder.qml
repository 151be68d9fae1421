// The live picture of the camera. A file of its own, so that Qt Multimedia loads on first use only.
import QtQuick
import QtMultimedia

VideoOutput {
    id: root

    required property string file
    readonly property bool present: devices.videoInputs.length > 0
    readonly property bool ready: present && still.readyForCapture
    readonly property string problem: present ? camera.errorString || still.errorString : "No camera was found."

    signal saved(string path)

    function shoot() {
        still.captureToFile(file);
    }

    MediaDevices { id: devices }

    CaptureSession {
        videoOutput: root
        camera: Camera { id: camera; active: root.present }
        imageCapture: ImageCapture { id: still; onImageSaved: (request, path) => root.saved(path) }
    }
}
