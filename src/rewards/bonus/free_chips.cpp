/*
 * Opens the offer, starts the rewarded video and closes the popup, sometimes with an interstitial.
 */
#include "rewards/bonus/free_chips.h"

#include "hub/gs.h"
#include "lobby/dashboard_ui.h"
#include "platform/ads/ads_manager.h"

namespace zorvat {

namespace {

constexpr int interstitialPercent = 30;

} // namespace

void FreeChips::onCreate() {
    GS::CustomeEvents("FreeChips");
    motion.popIn();
    particles.play();
}

void FreeChips::OnBtnClick(std::string_view id) {
    playClick();
    if (id == "freechip")
        watchAd();
    else if (id == "close")
        onClosePopup();
    else
        Component::onAction(id);
}

void FreeChips::watchAd() {
    // Noted before the request and kept over later taps: once a video was available, closing shows
    // no interstitial.
    isWatchAd = isWatchAd || AdsManager::Inst->isRewardAdAvailable();
    AdsManager::Inst->requestRewardOrToast([] { DashboardUI::Inst->onFreeChipsComplete(); });
}

void FreeChips::onClosePopup() {
    motion.popOut([this] { CloseScreen(); });
    particles.hide();
}

void FreeChips::CloseScreen() {
    // Otherwise 30 of the 100 possible draws show one.
    if (Chance::range(0, 100) < interstitialPercent && !isWatchAd)
        AdsManager::Inst->showInterstitialAd();
    destroy();
}

} // namespace zorvat
