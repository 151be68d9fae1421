/*
 * Runs two lobby rewards: the magic bonus, offered when TimerController has no time left, and the
 * free spin with its own countdown. ShowMagicTimers opens the offer, and a tap comes back through
 * ShowHideCollectBonus(false) to onCollectChip, which opens the popup. The flag isopen ties these
 * together, so that an offer is opened once and collected once.
 */
#include "hub/gs.h"
#include "lobby/dashboard_ui.h"
#include "rewards/bonus/collected_bonus_2x_ui.h"
#include "rewards/timer_controller.h"

namespace zorvat {

namespace {

constexpr Seconds clockRunOut = 1.01s;
constexpr Seconds bonusLockDelay = 3s;

void openCollectPopup(const Node& parent) {
    // Without an entry at this index the popup shows and carries 0 coins.
    const int* listed = entryAt(GS::Inst->_config.MAGIC_BONUS, GS::Inst->collectTimerBonusIndex);
    CollectedBonus2XUI& popup = *create<CollectedBonus2XUI>(parent);
    popup.eventName = "collectTimerBonus";
    popup.bonus = listed ? *listed : 0;
    popup.init(fmt::format("Hey, You got {} gold coins from bonus zone.", popup.bonus));
}

} // namespace

void DashboardUI::ShowMagicTimers() {
    const TimerController& timer = *TimerController::Inst;
    if (timer._time > 0) {
        // Also withdraws an offer that a later login no longer makes.
        closeBonusZone();
        clock.set("playing", true);
        bonus_txt.setText(timer.CollectTimer);
        return;
    }
    after(clockRunOut, [this] { disabledAnimator(); });
    bonus_txt.setText("Collect Coins");
    if (!std::exchange(isopen, true))
        ShowHideCollectBonus(true);
}

void DashboardUI::ShowHideCollectBonus(bool collectable) {
    bonusBtn.setInteractable(collectable);
    if (!collectable)
        return onCollectChip();
    // The delayed fade of an earlier collection must not hit the new offer.
    bonusLock.cancel();
    glowObj.show();
}

void DashboardUI::closeBonusZone() {
    isopen = false;
    bonusBtn.setInteractable(false);
    glowObj.hide();
}

void DashboardUI::onCollectChip() {
    if (!std::exchange(isopen, false))
        return;
    playClick();
    if (TimerController::Inst->_time > 0)
        return;
    TimerController::Inst->holdForCollection();
    openCollectPopup(node().find("loadPrefebTrans"));
    bonusLock = after(bonusLockDelay, [this] { ChangeStoreChipFade(); });
}

void DashboardUI::StartCollectChipTimer(int sec) {
    CollectTimeSpan = std::chrono::seconds(sec);
    // Without this a restart would leave two ticks lowering the same time.
    freeSpinTick.cancel();
    freeSpinTick = every(1s, [this] { UpdateCollectTimer(); });
}

void DashboardUI::UpdateCollectTimer() {
    // Zero still shows as 00:00 for one tick; the next one swaps the texts and stops.
    const bool ready = CollectTimeSpan <= 0s;
    showFreeSpinReady(ready);
    if (ready)
        return freeSpinTick.cancel();

    CollectTimeSpan -= 1s;
    // With 65 seconds left the tick goes down to 64 and shows 01:04. Hours are not split off, so
    // minutes can pass 59.
    const std::string CollectTimer = fmt::format("{:02}:{:02}", CollectTimeSpan / 1min, CollectTimeSpan % 1min / 1s);
    bonusText.setText("READY IN \n " + CollectTimer);
}

void DashboardUI::showFreeSpinReady(bool ready) {
    freeSpinText.setActive(ready);
    bonusText.setActive(!ready);
}

} // namespace zorvat
