#pragma once

#include <QObject>

#include <chrono>
#include <optional>
#include <vector>

class QQuickWindow;

namespace zorvat {

/// Times each frame that a window draws, from its update request to the finished picture.
class FrameMeter : public QObject {
public:
    explicit FrameMeter(QQuickWindow& window);

    /// Milliseconds, one for each frame since the last call.
    std::vector<double> take();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::optional<std::chrono::steady_clock::time_point> began_;
    std::vector<double> times_;
};

} // namespace zorvat
