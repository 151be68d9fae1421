/*
 * Times how fast the stage works through simulated time: a resting lobby, a table with cards in
 * constant flight, and that table drawn to an image. Each benchmark builds and fills its Scene
 * before the timed loop, and checks the log after it, so that a warning or error fails the run.
 */
#include "bench_scene.h"

#include <QQuickWindow>
#include <benchmark/benchmark.h>

#include <numbers>

namespace zorvat {
namespace {

constexpr Seconds tenSeconds = 10s;

/// A full deal into six hands, each card flying on a curve, turning and growing, and new deals as
/// soon as one ends: far busier than a real table.
void dealOver(Owner& owner, const Node& table, int cards) {
    for (int i = 0; i < cards; ++i) {
        const Node card = Node::create("CardCell", table);
        card.find<Picture>("deckImg").setSprite(Sprite::named(fmt::format("Backs/{}", i % 8)));
        // Six seats lie 60 degrees apart on an ellipse: card 7 has i % 6 = 1 and flies to about
        // (250, 217).
        const double angle = std::numbers::pi / 3 * (i % 6);
        const Vec2 seat{std::cos(angle) * 500, std::sin(angle) * 250};
        const Seconds start = i * 0.02s;
        owner.every(1s, [card, seat, start, i] {
            card.setPosition({});
            card.tween().moveAlong({{0, 0}, {seat.x / 2, 200}, seat}).delay(start).over(0.5s).ease(Ease::OutCubic);
            card.tween().rotate(i % 2 ? 90 : -90).delay(start).over(0.5s);
            card.tween().scale(0.6).delay(start).over(0.5s);
        });
    }
}

void TenSecondsOfALobbyAtRest(benchmark::State& state) {
    Scene scene;
    Node::create("DashboardUI", Scene::screens());
    // Keeps the lobby's first second out of the measured time.
    Stage::step(1s);
    for (auto _ : state)
        Stage::step(tenSeconds);
    Scene::check(state);
}
BENCHMARK(TenSecondsOfALobbyAtRest)->Unit(benchmark::kMillisecond);

void TenSecondsOfDealing(benchmark::State& state) {
    Scene scene;
    const Node table = Node::create("PlayUI", Scene::screens());
    Owner owner;
    dealOver(owner, table, static_cast<int>(state.range(0)));
    Stage::step(1s);
    for (auto _ : state)
        Stage::step(tenSeconds);
    Scene::check(state);
}
BENCHMARK(TenSecondsOfDealing)->Arg(52)->Arg(104)->Unit(benchmark::kMillisecond);

void DrawingADealtTable(benchmark::State& state) {
    Scene scene;
    const Node table = Node::create("PlayUI", Scene::screens());
    Owner owner;
    dealOver(owner, table, 52);
    for (auto _ : state) {
        // The clock moves on before each grab, so that successive images show the cards in
        // different places. Both the step and the drawing are timed.
        Stage::step(16ms);
        benchmark::DoNotOptimize(Stage::window().grabWindow());
    }
    Scene::check(state);
}
BENCHMARK(DrawingADealtTable)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zorvat
