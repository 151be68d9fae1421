#pragma once

#include <QObject>

#include <chrono>
#include <optional>
#include <vector>

class QQuickWindow;

namespace zorvat {

/// Milliseconds on the system's monotonic clock, which other processes on the machine read too.
double monotonicMs(std::chrono::steady_clock::time_point moment = std::chrono::steady_clock::now());

/// Times each frame that a window draws, from its update request to the finished picture.
class FrameMeter : public QObject {
public:
    struct Frames {
        /// How long each took.
        std::vector<double> ms;
        /// When each was finished, by `monotonicMs`.
        std::vector<double> finishedAt;
    };

    explicit FrameMeter(QQuickWindow& window);

    /// The frames since the last call.
    Frames take();
    /// When the first frame was finished, by `monotonicMs`; 0 before it.
    double firstFinishedAt() const { return firstFinishedAt_; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::optional<std::chrono::steady_clock::time_point> began_;
    Frames frames_;
    double firstFinishedAt_ = 0;
};

} // namespace zorvat
