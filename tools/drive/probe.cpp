#include "drive/probe.h"

#include "engine/core/qt_text.h"
#include "engine/scene/stage.h"

#include <QGuiApplication>
#include <QKeySequence>
#include <QQuickWindow>
#include <QTest>
#include <fmt/format.h>
#include <qpa/qwindowsysteminterface.h>

#include <stdexcept>

namespace zorvat {

namespace {

// These only stamp the events; nothing waits.
constexpr int quickMs = 16;
constexpr int restMs = 600;

constexpr int dragSteps = 12;

/// The pixel that holds the point, so that the middle of a sliver at the window's edge can still be pressed.
QPoint pixelAt(QPointF at) {
    const QSize size = Stage::window().size();
    if (!(at.x() >= 0 && at.y() >= 0 && at.x() < size.width() && at.y() < size.height()))
        throw std::invalid_argument(fmt::format("{}, {} is outside the window", at.x(), at.y()));
    return {static_cast<int>(at.x()), static_cast<int>(at.y())};
}

/// Laid out and focused, which a window without a window manager never becomes by itself.
QQuickWindow* readyWindow() {
    QQuickWindow* window = &Stage::window();
    if (QGuiApplication::focusWindow() != window)
        QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(window);
    Stage::settleLayout();
    return window;
}

/// Unlike QTest's click it runs no event loop. A frame of a fast clock would part the taps of a double tap.
void clickAtOnce(QQuickWindow* window, QPoint at) {
    const auto send = [&](QEvent::Type type, Qt::MouseButtons held) {
        QTest::lastMouseTimestamp += quickMs;
        qt_handleMouseEvent(window, at, window->mapToGlobal(at), held, Qt::LeftButton, type, {},
                            QTest::lastMouseTimestamp);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    // Qt is not to merge it with the next into a double click.
    QTest::lastMouseTimestamp += restMs;
}

} // namespace

void Probe::hover(QPointF at) { QTest::mouseMove(readyWindow(), pixelAt(at), restMs); }

std::chrono::steady_clock::time_point Probe::tap(QPointF at, int count) {
    hover(at);
    std::chrono::steady_clock::time_point lastPress;
    for (int i = 0; i < count; ++i) {
        QQuickWindow* window = readyWindow();
        lastPress = std::chrono::steady_clock::now();
        clickAtOnce(window, pixelAt(at));
    }
    QCoreApplication::processEvents();
    return lastPress;
}

void Probe::drag(QPointF from, QPointF to) {
    const QPoint end = pixelAt(to);
    hover(from);
    QQuickWindow* window = readyWindow();
    QTest::mousePress(window, Qt::LeftButton, {}, pixelAt(from), quickMs);
    for (int step = 1; step <= dragSteps; ++step)
        QTest::mouseMove(window, (from + (to - from) * step / dragSteps).toPoint(), quickMs);
    QTest::mouseRelease(window, Qt::LeftButton, {}, end, restMs);
}

void Probe::type(std::string_view text) {
    for (const char32_t character : toQt(text).toStdU32String()) {
        const Qt::Key code = character == U'\n' ? Qt::Key_Return : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, readyWindow(), code, QString::fromUcs4(&character, 1), {});
    }
}

void Probe::key(std::string_view name) {
    const QKeySequence keys = name == "back" ? QKeySequence(Qt::Key_Escape) : QKeySequence(toQt(name));
    if (keys.count() != 1 || keys[0].key() == Qt::Key_unknown)
        throw std::invalid_argument(fmt::format("unknown key \"{}\"", name));
    QTest::sendKeyEvent(QTest::Click, readyWindow(), keys[0].key(), QString(), keys[0].keyboardModifiers());
}

void Probe::shot(const std::filesystem::path& file) {
    if (!Stage::window().grabWindow().save(toQt(file.string())))
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

} // namespace zorvat
