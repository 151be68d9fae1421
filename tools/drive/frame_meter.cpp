/*
 * Pairs two signals of one window: the event filter stamps a frame's start, and `frameSwapped`
 * turns that stamp into a duration.
 */
#include "drive/frame_meter.h"

#include <QQuickWindow>

#include <utility>

namespace zorvat {

double monotonicMs(std::chrono::steady_clock::time_point moment) {
    return std::chrono::duration<double, std::milli>(moment.time_since_epoch()).count();
}

FrameMeter::FrameMeter(QQuickWindow& window) {
    window.installEventFilter(this);
    connect(&window, &QQuickWindow::frameSwapped, this, [this] {
        const auto now = std::chrono::steady_clock::now();
        if (firstFinishedAt_ == 0)
            firstFinishedAt_ = monotonicMs(now);
        // Taking the stamp out uses each start once, so a swap with no new request before it
        // records no duration.
        if (const auto began = std::exchange(began_, std::nullopt)) {
            frames_.ms.push_back(std::chrono::duration<double, std::milli>(now - *began).count());
            frames_.finishedAt.push_back(monotonicMs(now));
        }
    });
}

FrameMeter::Frames FrameMeter::take() { return std::exchange(frames_, {}); }

bool FrameMeter::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() == QEvent::UpdateRequest || event->type() == QEvent::Expose)
        began_ = std::chrono::steady_clock::now();
    // The window must still receive the event, or it would not draw.
    return false;
}

} // namespace zorvat
