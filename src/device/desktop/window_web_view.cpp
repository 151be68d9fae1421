/*
 * Shows web pages in a browser item placed inside the window. The item is made from a QML
 * component on the first `load` and reused by later ones. Commands reach it as a property or a
 * method called by name, and its events come back through `PageListener` to the callbacks of the
 * view. If it cannot be made, the reason goes to `onError`.
 */
#include "device/desktop/window_web_view.h"

#include "engine/core/qt_text.h"
#include "engine/engine.h"

#include <QQmlComponent>
#include <QQuickItem>

#include <unistd.h>

namespace zorvat::desktop {

namespace {

/// The browser would end the whole process rather than run as root inside its sandbox.
bool sandboxRefuses() { return geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"); }

/// What the browser item reports to.
class PageListener final : public QObject {
    Q_OBJECT

public:
    explicit PageListener(WebView& view) : view_(view) {}

    // QML finds these methods by name, so renaming one means changing its callers in QML too.
    Q_INVOKABLE void posted(const QString& message) const { view_.onMessage(message.toStdString()); }
    Q_INVOKABLE void failed(const QString& reason) const { view_.onError(reason.toStdString()); }
    Q_INVOKABLE void started(const QString& address) const { view_.onStarted(address.toStdString()); }
    Q_INVOKABLE void loaded(const QString& address) const { view_.onLoaded(address.toStdString()); }

private:
    WebView& view_;
};

class WindowWebView final : public WebView {
public:
    void load(const std::string& address) override {
        // After a failed start `browser_` is still null, so the next `load` tries again and
        // reports again.
        if (browser_ || startBrowser())
            browser_->setProperty("url", QUrl(toQt(address)));
    }

    void evaluate(const std::string& script) override {
        // Before the first successful `load` there is no page, and the script is dropped.
        if (browser_)
            QMetaObject::invokeMethod(browser_.get(), "evaluate", Q_ARG(QVariant, toQt(script)));
    }

private:
    void onDestroy() override { browser_.reset(); }

    bool startBrowser() {
        if (sandboxRefuses()) {
            onError("the browser does not run as root");
            return false;
        }
        QQmlComponent source(&Stage::qml(), QUrl("qrc:/Zorvat/EmbeddedBrowser.qml"));
        if (source.isReady()) {
            // Given as initial properties, the parent and the listener are in place before the
            // item completes, so it can report from the start.
            browser_.reset(source.createWithInitialProperties({{"parent", QVariant::fromValue(node().parent().item())},
                                                               {"listener", QVariant::fromValue(&listener_)}}));
        }
        // Covers both a component that did not load and one that loaded but made no item.
        if (!browser_)
            onError("no browser: " + source.errorString().trimmed().toStdString());
        return browser_ != nullptr;
    }

    PageListener listener_{*this};
    // Declared after `listener_` and so destroyed before it: the browser never holds a listener
    // that is gone.
    std::unique_ptr<QObject> browser_;
};

} // namespace

Ref<WebView> WindowWebViews::open(const Node& frame) { return create<WindowWebView>(frame).get(); }

} // namespace zorvat::desktop

#include "window_web_view.moc"
