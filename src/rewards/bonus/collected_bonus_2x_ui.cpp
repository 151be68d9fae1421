/*
 * Shows a bonus and sends the player's choice of the plain or the doubled amount. The plain choice
 * goes to the server as a request, while the doubled one waits for a rewarded video and is then
 * collected by the lobby. Both clear the hub's daily-bonus flag first.
 */
#include "rewards/bonus/collected_bonus_2x_ui.h"

#include "hub/gs.h"
#include "lobby/dashboard_ui.h"
#include "platform/ads/ads_manager.h"
#include "rewards/amounts.h"

namespace zorvat {

void CollectedBonus2XUI::init(std::string_view message) {
    AdsManager::Inst->hideBanner();
    coinAmount.setText(coinsText(bonus));
    msgTxt.setText(message);
    // With a probability of 40, the draws 0 to 39 out of 0 to 99 show the button.
    collect2XBtn.setActive(Chance::range(0, 100) < GS::Inst->_myDetail.collect2xBonusProb);
    partical.play();
    OpenScreen(true);
    GS::CustomeEvents("CongratulationsUI");
}

void CollectedBonus2XUI::onAction(std::string_view id) {
    if (id != "collect" && id != "double")
        return Component::onAction(id);
    if (motion.closing())
        return;
    if (id == "collect")
        onCollectBonusClick();
    else
        onDoubleCollectBonusClick();
}

void CollectedBonus2XUI::onCollectBonusClick() {
    GS::Inst->isDailyBonus = false;
    GS::Inst->request(eventName, {{"bonus", bonus}, {"double", 0}});
    if (eventName != "collectTimerBonus")
        return OpenScreen(false);

    // The timer bonus keeps the screen open while the lobby animates the coins; hiding this button
    // also ends isWaiting.
    coinsBtn.hide();
    collect2XBtn.hide();
    DashboardUI::Inst->PathAnimation(static_cast<int>(bonus), DashboardUI::Inst->_bonuspath);
}

void CollectedBonus2XUI::onDoubleCollectBonusClick() {
    GS::Inst->isDailyBonus = false;
    // The amount and name are copied, because this screen may be gone when the video ends.
    AdsManager::Inst->requestRewardOrToast([amount = bonus, name = eventName] { earnRewardedChips(amount, name); });
}

void CollectedBonus2XUI::earnRewardedChips(std::int64_t bonus, const std::string& eventName) {
    DashboardUI& lobby = *DashboardUI::Inst;
    // Started on the lobby, so that destroying this screen does not stop it. A bonus of 500 is
    // passed as 1,000.
    lobby.start(lobby.DoubleDayBonusCollect(addClamped(bonus, bonus), eventName));
    if (GS::Inst->currentState == UIState::Play)
        AdsManager::Inst->showBanner();
    if (Inst)
        Inst->destroy();
}

void CollectedBonus2XUI::OpenScreen(bool isEnable) {
    if (isEnable)
        return motion.popIn();
    playClick();
    motion.popOut([this] { destroy(); });
}

} // namespace zorvat
