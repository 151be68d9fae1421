#include "rewards/coin_flight.h"

namespace zorvat {

namespace {

constexpr int coinCount = 14;
constexpr Seconds coinInterval = 0.1s;
constexpr Seconds flightTime = 2s;
constexpr double landedScale = 0.25;
constexpr double turnAngle = 80;
constexpr Seconds turnTime = 0.4s;
constexpr Seconds turnBackTime = 0.8s;

void FinishRotate(const Node& coin) { coin.tween().rotateY(0).over(turnBackTime).ease(Ease::OutExpo); }

void launch(const Node& coin, const std::vector<Vec2>& path) {
    coin.setWorldPosition(path.front());
    coin.tween().moveAlong(path).scale(landedScale).over(flightTime).ease(Ease::OutExpo).thenDestroy();
    coin.tween().rotateY(turnAngle).over(turnTime).ease(Ease::InExpo).then([coin] { FinishRotate(coin); });
}

} // namespace

Sequence flyCoins(Node parent, std::vector<Vec2> path) {
    for (int flown = 0; flown < coinCount && parent && !path.empty(); ++flown) {
        launch(Node::create("FlyingCoin", parent), path);
        co_await delay(coinInterval);
    }
}

} // namespace zorvat
