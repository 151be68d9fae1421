#pragma once

#include "engine/engine.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <optional>

namespace zorvat {

/// A stage of its own for each run, with a stepped clock, as the tests have it.
class Scene {
public:
    Scene() {
        Log::reset();
        Files::openData(folder_.path().toStdString());
        stage_.emplace(Stage::Options{.speed = 0});
        Chance::seed(1);
    }

    static Node screens() { return Stage::layer(Layer::Screens); }

    /// A figure from a scene that went wrong measures nothing.
    static void check(benchmark::State& state) {
        for (const Log::Line& line : Log::recent()) {
            if (line.level != Log::Level::Info) {
                failed = true;
                return state.SkipWithError(line.text.c_str());
            }
        }
    }

    /// Whether any scene so far went wrong.
    static inline bool failed = false;

private:
    QTemporaryDir folder_;
    std::optional<Stage> stage_;
};

} // namespace zorvat
