/*
 * Runs the bonus screen from its entrance to the credit of the chips. onCreate sets the hidden
 * starting state that ShowWheel then animates in. Once the wheel is spun, it locks the other
 * exits, fills in the amounts and raises the collect panel. Closing and collecting both go through
 * credit, which updates the hub's shared record before the screen is destroyed.
 */
#include "rewards/bonus/daily_bonus_ui.h"

#include "hub/gs.h"
#include "lobby/dashboard_ui.h"
#include "platform/ads/ads_manager.h"
#include "rewards/amounts.h"
#include "rewards/coin_flight.h"
#include "rewards/timer_controller.h"

namespace zorvat {

namespace {

constexpr Seconds fadeTime = 0.5s;
constexpr Seconds wheelTime = 1s;
constexpr Seconds dayStagger = 0.1s;
constexpr Seconds daysArrive = 1.4s;
constexpr Seconds panelTime = 0.5s;
constexpr Seconds coinsDelay = 0.8s;
constexpr Seconds lingerTime = 2s;
constexpr int pathPoints = 20;
constexpr int coinsInBurst = 120;
constexpr int interstitialPercent = 30;

} // namespace

void DailyBonusUI::open() {
    if (Inst)
        Inst->destroy();
    create<DailyBonusUI>(DashboardUI::Inst->node());
}

void DailyBonusUI::onCreate() {
    // The days start together at the middle, and ShowWheel slides each one out to its
    // homePosition.
    for (const Node& day : slidingDays)
        day.setX(0);
    Spinner->node().setScale(0);
    BgBlur.setAlpha(0);
    dayStrip.setAlpha(0);
    CollectPopup.hide();
    node().set("freeSpin", GS::Inst->isTimerBonus);
}

void DailyBonusUI::ShowWheel() {
    GS::CustomeEvents("DailyBonus");
    Spinner->SetPrizeText();
    showDays();

    BgBlur.tween().fade(1).over(fadeTime);
    dayStrip.tween().fade(1).over(fadeTime);
    Spinner->node().tween().scale(1).over(wheelTime).delay(fadeTime).ease(Ease::OutBack);
    Seconds wait = fadeTime;
    for (const Node& day : slidingDays) {
        // Each day starts 0.1 s later and moves 0.1 s less, so that all arrive together: the first
        // waits 0.5 s and moves for 0.9 s, the sixth waits 1 s and moves for 0.4 s, and both end
        // at 1.4 s.
        day.tween().move(day.homePosition()).over(daysArrive - wait).delay(wait).ease(Ease::OutBack);
        wait += dayStagger;
    }
}

void DailyBonusUI::showDays() const {
    const GS& gs = *GS::Inst;
    const std::vector<std::int64_t>& amounts = gs._config.DailyDayBonus;
    for (std::size_t day = 0; day < std::min(amounts.size(), daysBonus.size()); ++day)
        daysBonus[day].setText(GS::FormatNumber(amounts[day]));
    // DAY counts from 1, so day 3 ticks entry 2. A day outside the list ticks nothing.
    if (const Node* tick = entryAt(dayBonusTicks, addClamped(gs.DAY, -1)))
        tick->show();
}

void DailyBonusUI::lockForSpin() {
    closeBtn.setInteractable(false);
    skipBtn.hide();
}

void DailyBonusUI::showAmounts(std::int64_t prize) {
    bonusText.setText(coinsText(prize));
    dayBonusText.setText(coinsText(GS::Inst->DAY_BONUS));
    totalText.setText(coinsText(GS::Inst->total_chips));
}

void DailyBonusUI::ShowCollectPopup(bool isShow) {
    const Vec2 below = CollectPopupRefBottom.worldPosition();
    if (!isShow) {
        CollectPopup.tween().moveWorld(below).over(panelTime).ease(Ease::InBack);
        return;
    }
    Spinner->node().tween().move(upSpinWheelRef.position()).over(panelTime).ease(Ease::OutBack);
    CollectPopup.show();
    CollectPopup.setWorldPosition(below);
    CollectPopup.tween().moveWorld(CollectPopupRefTop.worldPosition()).over(panelTime).ease(Ease::OutBack);
    // The panel has risen after 0.5 s, so the count and the coins begin 0.3 s later.
    after(coinsDelay, [this] { AnimDailyBonusChips(); });
}

void DailyBonusUI::AnimDailyBonusChips() {
    countUp(*this, 0, Spinner->prizeValue, [this](std::int64_t amount) { bonusText.setText(coinsText(amount)); });
    start(flyCoins(collectParent, GenerateiTweePaths(), CoinFlight::Brief));
}

std::vector<Vec2> DailyBonusUI::GenerateiTweePaths() const {
    std::array<Vec2, 4> points;
    // The curve needs four reference nodes; with fewer, at() throws.
    for (std::size_t i = 0; i < points.size(); ++i)
        points[i] = _curvefreeRef.at(i).worldPosition();
    return GS::AddCurve(points, pathPoints);
}

void DailyBonusUI::OnDailyOptionsClick(std::string_view id) {
    playClick();
    if (id == "close") {
        credit();
        LoadDirectDashboard();
    } else if (id == "collect") {
        collect();
    } else if (id == "skip") {
        LoadDashboard();
    } else {
        Component::onAction(id);
    }
}

// Adds the bonus to the local chips, except for a free spin or when markCredited has reported a
// total that already includes it; adding it then would count it twice. isTimerBonus has to be
// tested before it is cleared.
void DailyBonusUI::credit() const {
    GS& gs = *GS::Inst;
    if (!gs.isTimerBonus && !isCredited)
        gs._myDetail.chips = addClamped(gs._myDetail.chips, gs.total_chips);
    gs.isDailyBonus = gs.isTimerBonus = false;
    TimerController::storeLaunchDate();
    DashboardUI::Inst->DashboardDataUI();
}

void DailyBonusUI::collect() {
    GS& gs = *GS::Inst;
    // Disabled before the credit, because the screen stays for two more seconds and a second tap
    // would add the chips again.
    collectBtn.setInteractable(false);
    credit();
    gs.PlaySFX(Sfx::Chips);
    systemBlast.burst(coinsInBurst);
    gs.playClip("burst");
    GS::ShowToastMsg(fmt::format("{} coins added to your account.", gs.total_chips), 3);
    ShowCollectPopup(false);
    after(lingerTime, [this] { LoadDashboard(); });
}

void DailyBonusUI::LoadDashboard() {
    if (Chance::range(0, 100) < interstitialPercent)
        AdsManager::Inst->showInterstitialAd();
    destroy();
}

} // namespace zorvat
