/*
 * Launches coins one by one along a path, with the flight and the turn as separate tweens on each
 * coin. The style decides which of the two destroys it.
 */
#include "rewards/coin_flight.h"

namespace zorvat {

namespace {

constexpr int coinCount = 14;
constexpr Seconds coinInterval = 0.1s;
constexpr Seconds flightTime = 2s;
constexpr double briefScale = 0.5;
constexpr double landedScale = 0.25;
constexpr double turnAngle = 80;
constexpr Seconds turnTime = 0.4s;
constexpr Seconds turnBackTime = 0.8s;

void FinishRotate(const Node& coin, CoinFlight style) {
    Tween turn = coin.tween().rotateY(0).over(turnBackTime).ease(Ease::OutExpo);
    // A brief coin goes after 0.4 s + 0.8 s = 1.2 s, before its 2 s flight ends.
    if (style == CoinFlight::Brief)
        turn.thenDestroy();
}

void launch(const Node& coin, const std::vector<Vec2>& path, CoinFlight style) {
    coin.setWorldPosition(path.front());
    Tween flight = coin.tween().moveAlong(path).over(flightTime).ease(Ease::OutExpo);
    if (style == CoinFlight::Shrinking)
        flight.scale(landedScale).thenDestroy();
    else
        coin.setScale(briefScale);
    coin.tween().rotateY(turnAngle).over(turnTime).ease(Ease::InExpo).then([coin, style] {
        FinishRotate(coin, style);
    });
}

} // namespace

Sequence flyCoins(Node parent, std::vector<Vec2> path, CoinFlight style) {
    // The parent is tested again before each coin, as it may vanish during the wait; launch needs
    // a path that is not empty.
    for (int flown = 0; flown < coinCount && parent && !path.empty(); ++flown) {
        launch(Node::create("FlyingCoin", parent), path, style);
        co_await delay(coinInterval);
    }
}

} // namespace zorvat
