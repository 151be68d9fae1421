#pragma once

#include "engine/core/clock.h"

#include <QAnimationDriver>

namespace zorvat {

/// Runs the templates' own animations on the game's clock.
class AnimationDriver final : public QAnimationDriver {
public:
    AnimationDriver() { install(); }

    void follow() {
        if (isRunning())
            advance();
    }

    qint64 elapsed() const override {
        return std::chrono::round<std::chrono::milliseconds>(Clock::now() - startedAt_).count();
    }

protected:
    void start() override {
        startedAt_ = Clock::now();
        QAnimationDriver::start();
    }

private:
    Seconds startedAt_{};
};

} // namespace zorvat
