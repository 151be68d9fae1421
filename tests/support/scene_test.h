#pragma once

#include "engine/engine.h"

#include <gmock/gmock.h>

class QTemporaryDir;

namespace zorvat {

void PrintTo(Vec2 point, std::ostream* out);

MATCHER_P(IsNear, expected, "") { return distance(arg, expected) < 0.01; }

/// An empty stage with a stepped clock, seeded chance and a data folder of its own.
/// Any logged error or warning from Qt that the test does not expect fails it.
class SceneTest : public testing::Test {
protected:
    SceneTest();
    ~SceneTest() override;

    static constexpr Seconds frameTime = 16ms;

    static void step(Seconds time) { Stage::step(time); }
    static void stepFrame() { Stage::step(frameTime); }

    /// An item on the screens' layer; the text may use QtQuick and the kit.
    static Node fromQml(std::string_view source);

    /// Lets the machine's time pass, for sockets and threads, until the condition holds or 20 s are over.
    /// The game's clock stands still, game and real time alike.
    [[nodiscard]] static bool waitFor(const std::function<bool()>& condition);

    bool logged(std::string_view text) const;
    /// A line with this text must be logged before the test ends, and may be an error.
    void expectLogged(std::string text) { expected_.push_back(std::move(text)); }
    /// A line with this text may be logged, and may be an error.
    void allowLogged(std::string text) { allowed_.push_back(std::move(text)); }

private:
    Owner listener_;
    std::vector<Log::Line> lines_;
    std::vector<std::string> expected_;
    std::vector<std::string> allowed_;
    std::unique_ptr<QTemporaryDir> folder_;
    std::optional<Stage> stage_;
};

} // namespace zorvat
