/*
 * Routes a screen's request for an ad to the networks. Interstitials and rewarded videos go
 * through `askNetworks`, which falls back from one network to the next, while banners and the
 * second interstitial name their network directly. A reward waits in `onRewardCompletCallback`
 * until `showRewardAd` captures it for the network to run.
 */
#include "platform/ads/ads_manager.h"

#include "hub/gs.h"
#include "platform/ads/in_app_manager.h"

namespace zorvat {

namespace {

constexpr int noVideoToastDuration = 3;

} // namespace

void AdsManager::onCreate() { adsTestMode = GS::Inst->deployment.adsTestMode; }

bool AdsManager::internetAvail() { return GS::internetAvail(); }

bool AdsManager::adsAllowed() { return InAppManager::Inst->isAdsVisible() && internetAvail(); }

bool AdsManager::askNetworks(AdsPriority first, const std::function<bool(AdAdapter&)>& ask) const {
    // The order has to match `AdsPriority`, whose value is the distance to rotate: `Orvix` is 1
    // and gives Orvix, Meta, Admob. `anyOneAd` cuts the list after that, so the preferred network
    // is the one that stays.
    std::vector networks{_admob_manager, _orvix_manager, _fb_manager};
    std::ranges::rotate(networks, networks.begin() + static_cast<int>(first));
    if (GS::Inst->_config.anyOneAd)
        networks.resize(1);
    return std::ranges::any_of(networks, [&](const Ref<AdAdapter>& network) { return network && ask(*network); });
}

void AdsManager::showInterstitialAd() const {
    if (adsAllowed())
        askNetworks(_interstitialPriority, &AdAdapter::ShowInterstial);
}

void AdsManager::showInterstitialOnlyAd() const {
    if (adsAllowed() && _admob_manager)
        _admob_manager->ShowInterstialOnly();
}

bool AdsManager::requestReward(OnRewardedVideoCOMPLETE reward) {
    // Tested before the stored reward is replaced, so a refused request leaves the previous one in
    // place.
    if (!isRewardAdAvailable())
        return false;
    onRewardCompletCallback = std::move(reward);
    showRewardAd();
    return true;
}

void AdsManager::requestRewardOrToast(OnRewardedVideoCOMPLETE reward) {
    if (!requestReward(std::move(reward)))
        GS::ShowToastMsg("Reward based video not available! Please try again later.", noVideoToastDuration);
}

// `adsAllowed` is not asked, so rewarded videos stay on offer when other ads are hidden.
bool AdsManager::isRewardAdAvailable() const { return askNetworks(_rewardPriority, &AdAdapter::isRewardReady); }

void AdsManager::showRewardAd() {
    // A network can confirm a video after the next one was asked for, so each keeps its own reward.
    const OnRewardedVideoCOMPLETE rewarded = guard([this, reward = onRewardCompletCallback] {
        // `OnReward_CompleteCallback` reads the field, so the captured reward goes back first: if
        // B was requested before A's video is confirmed, A is still the one paid.
        onRewardCompletCallback = reward;
        OnReward_CompleteCallback();
    });
    askNetworks(_rewardPriority, [&](AdAdapter& network) { return network.ShowRewardBasedVideo(rewarded); });
}

void AdsManager::OnReward_CompleteCallback() const {
    // A copy, since the reward may ask for another video.
    if (const OnRewardedVideoCOMPLETE reward = onRewardCompletCallback)
        reward();
}

void AdsManager::openBanner(const Ref<AdAdapter>& network, BannerPosition position) {
    if (adsAllowed() && network)
        network->ShowBanner(position);
}

void AdsManager::ADMOB_BannerVisibility(bool isVisible, bool destroy) const {
    // Unlike `openBanner`, this skips `adsAllowed`, so a banner can also be hidden offline.
    if (_admob_manager)
        _admob_manager->BannerVisibility(isVisible, destroy);
}

void AdsManager::ORVIX_BannerVisibility(bool isVisible, bool destroy) const {
    if (_orvix_manager)
        _orvix_manager->BannerVisibility(isVisible, destroy);
}

} // namespace zorvat
