#include "hub/gs.h"
#include "lobby/dashboard_ui.h"
#include "rewards/coin_flight.h"

namespace zorvat {

namespace {

constexpr Seconds countTime = 2s;
constexpr int chipsInBurst = 100;
/// Keeps a counted value within what a whole amount holds.
constexpr double mostChips = 9e18;

} // namespace

void DashboardUI::GenerateiTweePaths() {
    _bonuspath.clear();
    for (const Node& marker : _curvebonusRef)
        _bonuspath.push_back(marker.worldPosition());
}

void DashboardUI::CoinAnimations(int chips, const std::vector<Vec2>& path) {
    const std::int64_t owned = GS::Inst->_myDetail.chips;
    countChips(owned, addClamped(owned, chips));
    GS::Inst->PlaySFX(Sfx::Chips);
    start(CoinCollectAnimation(path));
}

void DashboardUI::CoinAnimations(std::int64_t chips, std::int64_t lastChips) {
    // The record may change while the count runs, as on leaving a table.
    countChips(chips, lastChips).then([this] { showChips(GS::Inst->_myDetail.chips); });
}

Tween DashboardUI::countChips(std::int64_t from, std::int64_t to) {
    Tween count = tweenValue(*this, static_cast<double>(from), static_cast<double>(to),
                             [this](double value) { CollectValueUpdate(value); });
    chipCounter.cancel();
    chipCounter = count.over(countTime);
    return count;
}

void DashboardUI::CollectValueUpdate(double value) {
    showChips(static_cast<std::int64_t>(std::clamp(value, -mostChips, mostChips)));
}

Sequence DashboardUI::CoinCollectAnimation(std::vector<Vec2> path) const {
    return flyCoins(collectParent, std::move(path), CoinFlight::Shrinking);
}

void DashboardUI::burstChips() {
    chipsBlast.burst(chipsInBurst);
    GS::Inst->PlaySFX(Sfx::Chips);
}

} // namespace zorvat
