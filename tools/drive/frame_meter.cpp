#include "drive/frame_meter.h"

#include <QQuickWindow>

#include <utility>

namespace zorvat {

FrameMeter::FrameMeter(QQuickWindow& window) {
    window.installEventFilter(this);
    connect(&window, &QQuickWindow::frameSwapped, this, [this] {
        if (const auto began = std::exchange(began_, std::nullopt))
            times_.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - *began).count());
    });
}

std::vector<double> FrameMeter::take() { return std::exchange(times_, {}); }

bool FrameMeter::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() == QEvent::UpdateRequest || event->type() == QEvent::Expose)
        began_ = std::chrono::steady_clock::now();
    return false;
}

} // namespace zorvat
