/*
 * Drives an ad network whose first loads wait until it has started. onStart sets the placements
 * and leaves the loading to onInitialized, which asks for a rewarded ad and an interstitial, or
 * for nothing if the start failed. After that onReport loads the next ad when one of these closes,
 * while a banner is loaded by ShowBanner and shown as soon as it arrives.
 */
#include "platform/ads/orvix_ad_manager.h"

#include "hub/gs.h"
#include "platform/ads/ads_manager.h"

namespace zorvat {

void OrvixAdManager::onStart() {
    network = AdNetworks::Inst->orvix;
    usePlacements(GS::Inst->deployment.orvixAds);
    network->initialize({.gameId = _gameId, .testMode = AdsManager::Inst->adsTestMode},
                        guard([this](const AdNetwork::Started& started) { onInitialized(started); }));
}

void OrvixAdManager::onInitialized(const AdNetwork::Started& started) {
    if (!started.error.empty())
        return Log::warning("Orvix Ads initialization failed: {}", started.error);
    Log::info("Orvix Ads initialization complete.");
    LoadRewardAd();
    LoadInterstitialAd();
}

// Stays quiet for an ad that is not ready, because the show call then starts a load, and load
// writes a line of its own.
void OrvixAdManager::logShowing(const Slot& slot) const {
    if (isReady(slot))
        Log::info("Showing Ad: {}", slot.request.unitId);
}

bool OrvixAdManager::ShowInterstial() {
    logShowing(interstitialAd);
    return PlacementAdapter::ShowInterstial();
}

bool OrvixAdManager::ShowRewardBasedVideo(OnRewardedVideoCOMPLETE rewarded) {
    logShowing(rewardedAd);
    return PlacementAdapter::ShowRewardBasedVideo(std::move(rewarded));
}

void OrvixAdManager::ShowBanner(BannerPosition position) {
    // The position travels in the request, so it has to be set before load passes the request on.
    banner.request.position = position;
    load(banner);
}

void OrvixAdManager::load(Slot& slot) {
    Log::info("Loading Ad: {}", slot.request.unitId);
    NetworkAdapter::load(slot);
}

void OrvixAdManager::onReport(const Report& report) {
    const std::string& placement = report.slot.request.unitId;
    const bool isBanner = &report.slot == &banner;
    switch (report.notice) {
    case AdNotice::Loaded:
        if (isBanner) {
            Log::info("Banner loaded");
            BannerVisibility(true, false);
        }
        return;
    // No new load starts from here. The slot stays not ready, so the next show call asks for
    // another ad.
    case AdNotice::LoadFailed:
        return Log::warning("Error loading Ad Unit: {} - {}", placement, report.detail);
    case AdNotice::ShowFailed:
        return Log::warning("Error showing Ad Unit {}: {}", placement, report.detail);
    case AdNotice::Shown:
        return Log::info("Ad started: {}", placement);
    case AdNotice::Clicked:
        return Log::info("Ad clicked: {}", placement);
    case AdNotice::Closed:
        Log::info("Ad ended: {}", placement);
        if (!isBanner)
            load(report.slot);
        return;
    // Earned ends up here, as NetworkAdapter::record has already dealt with the reward.
    default:
        return;
    }
}

} // namespace zorvat
