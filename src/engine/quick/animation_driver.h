#pragma once

#include "engine/core/clock.h"

#include <QAbstractAnimation>
#include <QAnimationDriver>

namespace zorvat {

/// Runs the templates' own animations, pauses and timers on the game's clock.
class AnimationDriver final : public QAnimationDriver {
public:
    AnimationDriver() {
        install();
        keepAwake_.start();
    }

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
    /// While nothing but pauses and timers run, Qt stops the driver and times them by the wall clock,
    /// so one endless animation that changes nothing keeps the driver, and with it the game's clock, in charge.
    class KeepAwake final : public QAbstractAnimation {
    public:
        int duration() const override { return -1; }

    protected:
        void updateCurrentTime(int) override {}
    };

    Seconds startedAt_{};
    KeepAwake keepAwake_;
};

} // namespace zorvat
