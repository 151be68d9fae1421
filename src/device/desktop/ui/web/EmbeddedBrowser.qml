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

    // The lint reads these, not a handler that takes parameters: the handlers only hand them on.
    function hear(message: string) {
        if (message.startsWith(root.bridgeMark))
            root.listener.posted(message.slice(root.bridgeMark.length));
    }

    function follow(status: int, address: url, error: string) {
        if (status === WebEngineView.LoadStartedStatus)
            root.listener.started(address);
        else if (status === WebEngineView.LoadSucceededStatus)
            root.listener.loaded(address);
        else if (status === WebEngineView.LoadFailedStatus)
            root.listener.failed(error);
    }

    anchors.fill: parent
    settings.errorPageEnabled: false

    Component.onCompleted: userScripts.collection = [{ // qmllint disable type
        sourceCode: `window.Zorvat = { call: text => console.info("${bridgeMark}" + text) };`,
        injectionPoint: WebEngineScript.DocumentCreation,
        worldId: WebEngineScript.MainWorld
    }]
    onJavaScriptConsoleMessage: (level, message) => root.hear(message)
    onLoadingChanged: load => root.follow(load.status, load.url, load.errorString)
    onRenderProcessTerminated: listener.failed("the page's process ended")
    onContextMenuRequested: request => request.accepted = true
}
