#include "hub/gs.h"
#include "lobby/dashboard_ui.h"
#include "rewards/amounts.h"
#include "rewards/bonus/collected_bonus_2x_ui.h"
#include "rewards/coin_flight.h"

namespace zorvat {

namespace {

constexpr int chipsInBurst = 100;

void StopAnim() {
    // Closing a popup that still waits for its answer would take the bonus away until the next login.
    if (CollectedBonus2XUI::Inst && !CollectedBonus2XUI::Inst->isWaiting())
        CollectedBonus2XUI::Inst->destroy();
}

} // namespace

void DashboardUI::GenerateiTweePaths() {
    _bonuspath.clear();
    for (const Node& marker : _curvebonusRef)
        _bonuspath.push_back(marker.worldPosition());
}

void DashboardUI::CoinAnimations(int chips, const std::vector<Vec2>& path) {
    const std::int64_t owned = GS::Inst->_myDetail.chips;
    countChips(owned, addClamped(owned, chips)).then(StopAnim);
    GS::Inst->PlaySFX(Sfx::Chips);
    start(CoinCollectAnimation(path));
}

void DashboardUI::CoinAnimations(std::int64_t chips, std::int64_t lastChips) {
    // The record may change while the count runs, as on leaving a table.
    countChips(chips, lastChips).then([this] {
        showChips(GS::Inst->_myDetail.chips);
        StopAnim();
    });
}

Tween DashboardUI::countChips(std::int64_t from, std::int64_t to) {
    Tween count = countUp(*this, from, to, [this](std::int64_t chips) { showChips(chips); });
    chipCounter.cancel();
    chipCounter = count;
    return count;
}

Sequence DashboardUI::CoinCollectAnimation(std::vector<Vec2> path) const {
    return flyCoins(collectParent, std::move(path), CoinFlight::Shrinking);
}

void DashboardUI::burstChips() {
    chipsBlast.burst(chipsInBurst);
    GS::Inst->PlaySFX(Sfx::Chips);
}

} // namespace zorvat
