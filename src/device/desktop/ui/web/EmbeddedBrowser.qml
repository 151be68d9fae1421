// Importing WebEngine loads it, so no template may name this file.
import QtQuick
import QtWebEngine

WebEngineView {
    id: root

    required property var listener
    // The console carries the page's messages, which gives the page no object of the app.
    readonly property string bridgeMark: "zorvat-bridge:"

    function evaluate(script) {
        runJavaScript(script);
    }

    anchors.fill: parent
    settings.errorPageEnabled: false

    Component.onCompleted: userScripts.collection = [{ // qmllint disable type
        sourceCode: `window.Zorvat = { call: text => console.info("${bridgeMark}" + text) };`,
        injectionPoint: WebEngineScript.DocumentCreation,
        worldId: WebEngineScript.MainWorld
    }]
    onJavaScriptConsoleMessage: (level, message) => {
        if (message.startsWith(bridgeMark))
            listener.posted(message.slice(bridgeMark.length));
    }
    onLoadingChanged: load => {
        if (load.status === WebEngineView.LoadStartedStatus)
            listener.started(load.url);
        else if (load.status === WebEngineView.LoadSucceededStatus)
            listener.loaded(load.url);
        else if (load.status === WebEngineView.LoadFailedStatus)
            listener.failed(load.errorString);
    }
    onRenderProcessTerminated: listener.failed("the page's process ended")
    onContextMenuRequested: request => request.accepted = true
}
