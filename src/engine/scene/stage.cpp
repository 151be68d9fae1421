#include "engine/scene/stage.h"

#include "engine/core/log.h"
#include "engine/core/qt_text.h"
#include "engine/core/threads.h"
#include "engine/quick/animation_driver.h"
#include "engine/quick/bridge.h"
#include "engine/quick/items.h"
#include "engine/quick/picture_item.h"
#include "engine/quick/pointer_item.h"
#include "engine/scene/node_state.h"

#include <QElapsedTimer>
#include <QFont>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QThread>
#include <QTimer>

#include <array>
#include <map>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace zorvat {

namespace {

constexpr auto frameInterval = 16ms;
constexpr auto shortestFrame = 12ms;
constexpr Seconds steppedFrame = 16'667us;
constexpr std::size_t layerCount = static_cast<std::size_t>(Layer::Debug) + 1;

void logQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg)
        Log::setEcho(true);
    const auto write = [type, text = message.toStdString()] {
        Log::write(type == QtDebugMsg || type == QtInfoMsg ? Log::Level::Info : Log::Level::Warning, "Qt: " + text);
    };
    if (type == QtFatalMsg || !qApp || QThread::currentThread() == qApp->thread())
        write();
    else
        postToMain(write);
}

DateTime systemDate() { return std::chrono::floor<DateTime::duration>(std::chrono::system_clock::now()); }

} // namespace

class Stage::Impl final : public QObject {
public:
    explicit Impl(const Options& options) : speed_(options.speed) {
        // Otherwise a monochrome fallback font wins the emoji.
        QFont::insertSubstitution("Lato", "Noto Color Emoji");
        qml.setOutputWarningsToStandardError(false);
        connect(&qml, &QQmlEngine::warnings, this, [](const QList<QQmlError>& warnings) {
            for (const QQmlError& warning : warnings)
                Log::error("QML warning: {}", warning.toString().toStdString());
        });

        window.setTitle(toQt(options.title));
        window.setColor(QColor(0x09, 0x0E, 0x22));
        window.setMinimumSize({640, 360});
        window.resize(qRound(options.windowSize.x), qRound(options.windowSize.y));
        window.installEventFilter(this);
        connect(&window, &QWindow::windowStateChanged, this,
                [](Qt::WindowState state) { setPaused(state == Qt::WindowMinimized); });

        canvas = new QQuickItem(window.contentItem());
        canvas->setTransformOrigin(QQuickItem::TopLeft);
        for (QQuickItem*& layer : layers)
            layer = new QQuickItem(canvas);
        inputShield = new PointerItem(canvas);
        inputShield->stackBefore(layers[static_cast<std::size_t>(Layer::Overlays)]);
        inputShield->setVisible(false);
        fitCanvas();

        if (speed_ > 0) {
            frameTimer_.setTimerType(Qt::PreciseTimer);
            frameTimer_.callOnTimeout(this, &Impl::tick);
            frameTimer_.start(frameInterval);
            sinceTick_.start();
        }
    }

    void runFrame(Seconds elapsed) {
        Clock::advance(elapsed);
        animations.follow();
        freeDestroyed();
    }

    QQmlComponent& templateNamed(std::string_view name) {
        const QUrl url(toQt(fmt::format("qrc:/Zorvat/{}.qml", name)));
        return templates_.try_emplace(std::string(name), &qml, url).first->second;
    }

    AnimationDriver animations;
    QQmlEngine qml;
    QQuickWindow window;
    QQuickItem* canvas = nullptr;
    std::array<QQuickItem*, layerCount> layers{};
    QQuickItem* inputShield = nullptr;
    std::vector<std::weak_ptr<CallbackJob<>>> backKeyClaims;
    bool paused = false;
    bool quitting = false;

private:
    void tick() {
        const Seconds real = std::chrono::nanoseconds(sinceTick_.nsecsElapsed());
        sinceTick_.start();
        frameTimer_.start();
        runFrame(real * speed_);
        // The date also moves while the machine sleeps.
        if (speed_ == 1)
            Clock::setDate(systemDate());
    }

    void fitCanvas() {
        const QSizeF size = window.size().expandedTo({1, 1});
        const qreal scale = std::min(size.width() / designSize.x, size.height() / designSize.y);
        canvas->setScale(scale);
        canvas->setSize(size / scale);
        for (QQuickItem* layer : canvas->childItems())
            layer->setSize(canvas->size());
        PictureItem::setDensity(scale * window.effectiveDevicePixelRatio(), *window.contentItem());
    }

    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Resize:
            fitCanvas();
            break;
        case QEvent::UpdateRequest:
            // While frames are being drawn, the display sets the pace instead of the timer.
            if (frameTimer_.isActive() && sinceTick_.hasExpired(shortestFrame.count()))
                tick();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::TouchBegin:
            return observePointer(*static_cast<QPointerEvent*>(event), PointerPhase::Press);
        case QEvent::MouseMove:
        case QEvent::TouchUpdate:
            return observePointer(*static_cast<QPointerEvent*>(event), PointerPhase::Move);
        case QEvent::MouseButtonRelease:
        case QEvent::TouchEnd:
            return observePointer(*static_cast<QPointerEvent*>(event), PointerPhase::Release);
        case QEvent::Leave:
            PointerItem::untrack();
            break;
        case QEvent::KeyPress:
            return handleKey(*static_cast<QKeyEvent*>(event));
        case QEvent::Close:
            quit();
            break;
        default:
            break;
        }
        return false;
    }

    /// True when the event is to be dropped.
    bool observePointer(const QPointerEvent& event, PointerPhase phase) {
        const bool isMouse = event.isSinglePointEvent();
        // The game is played with one finger.
        if (event.pointCount() != 1)
            return phase != PointerPhase::Release;

        const QPointF point = event.points().first().scenePosition();
        if (phase != PointerPhase::Release)
            PointerItem::track(*window.contentItem(), point);
        else if (!isMouse)
            PointerItem::untrack();

        const auto* mouse = isMouse ? static_cast<const QSinglePointEvent*>(&event) : nullptr;
        if (!mouse || (phase == PointerPhase::Move ? mouse->buttons() : mouse->button()) & Qt::LeftButton)
            onPointer(phase, worldPointOf(point));
        return false;
    }

    bool handleKey(const QKeyEvent& event) {
        if ((event.key() != Qt::Key_Escape && event.key() != Qt::Key_Back) || isDropdownOpen())
            return false;
        if (event.isAutoRepeat())
            return true;

        std::erase_if(backKeyClaims, [](const auto& claim) { return claim.expired(); });
        if (backKeyClaims.empty())
            onBackKey();
        else
            contain(backKeyClaims.back().lock()->call);
        return true;
    }

    bool isDropdownOpen() const {
        return std::ranges::any_of(window.contentItem()->childItems(), [](const QQuickItem* item) {
            return item->inherits("QQuickOverlay") && item->isVisible();
        });
    }

    std::map<std::string, QQmlComponent> templates_;
    double speed_;
    QTimer frameTimer_;
    QElapsedTimer sinceTick_;
};

void Stage::prepareProcess() {
    // Lets the web view load late, as a plugin.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The threaded loop would bring an animation clock of its own.
    qputenv("QSG_RENDER_LOOP", "basic");
#ifdef __GLIBC__
    // Pictures and textures come and go in blocks of up to megabytes as screens open and close.
    // glibc raises the size above which it maps a block to the largest block freed so far; blocks
    // below it stay in the heap once freed, and the game would hold the memory of its busiest
    // moment for good. A fixed size keeps such blocks mapped, so that they go back when freed.
    mallopt(M_MMAP_THRESHOLD, 128 << 10);
#endif
    qInstallMessageHandler(logQtMessage);
    Bridge::registerTypes();
}

Stage::Stage(const Options& options) {
    Clock::reset();
    Clock::setDate(systemDate());
    impl_ = std::make_unique<Impl>(options);
    current_ = impl_.get();
    impl_->window.show();
}

Stage::~Stage() {
    // Front to back and newest first, so that a component still finds what it was built on.
    for (auto layer = impl_->layers.rbegin(); layer != impl_->layers.rend(); ++layer) {
        while (!(*layer)->childItems().isEmpty())
            Node((*layer)->childItems().constLast()).destroy();
    }
    canvas().destroy();
    freeDestroyed();
    PointerItem::untrack();
    quick::freeUnusedTextures(impl_->window);
    impl_.reset();
    freeDestroyed();
    current_ = nullptr;
}

Stage::Impl& Stage::current() {
    if (!current_)
        throw std::logic_error("there is no stage");
    return *current_;
}

Node Stage::layer(Layer layer) { return Node(current().layers.at(static_cast<std::size_t>(layer))); }

Node Stage::canvas() { return Node(current().canvas); }

void Stage::setInputEnabled(bool enabled) { current().inputShield->setVisible(!enabled); }

bool Stage::inputEnabled() { return !current().inputShield->isVisible(); }

void Stage::step(Seconds time) {
    // Half a microsecond is below what the clock can count.
    // Counted in real time, which passes even while the clock's scale holds game time still.
    for (Seconds left = time; left > 500ns; left -= std::min(steppedFrame, left)) {
        QCoreApplication::sendPostedEvents();
        current().runFrame(std::min(steppedFrame, left));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        settleLayout();
    }
    // What the last frame posted, such as a timer's signal, belongs to the time stepped.
    QCoreApplication::sendPostedEvents();
}

void Stage::settleLayout() { quick::polish(window()); }

void Stage::setPaused(bool paused) {
    if (std::exchange(current().paused, paused) != paused)
        onPause(paused);
}

void Stage::quit() {
    if (std::exchange(current().quitting, true))
        return;
    onQuit();
    QCoreApplication::exit(0);
}

Task Stage::claimBackKey(Owner& owner, std::function<void()> call) {
    auto claim = std::make_shared<CallbackJob<>>(std::move(call));
    current().backKeyClaims.push_back(claim);
    return owner.adopt(std::move(claim));
}

QQuickWindow& Stage::window() { return current().window; }

QQmlEngine& Stage::qml() { return current().qml; }

QQuickItem* Stage::instantiate(std::string_view templateName, QQuickItem* parent) {
    QQmlComponent& source = current().templateNamed(templateName);
    auto* item = source.isReady() ? qobject_cast<QQuickItem*>(source.beginCreate(qml().rootContext())) : nullptr;
    if (!item)
        throw std::logic_error(fmt::format("template {}: {}", templateName, source.errorString().toStdString()));
    // Parented before its bindings are evaluated, so that they can refer to the parent.
    item->setParentItem(parent);
    item->setProperty("templateName", toQt(templateName));
    source.completeCreate();
    return item;
}

} // namespace zorvat
