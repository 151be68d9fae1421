/*
 * Fits Google's ads into the slots of `NetworkAdapter`: the public calls serve `AdsManager` and
 * `GDPRScript`, while the private overrides steer loading, readiness and reports. It adds slots
 * for the app-open ad and the second interstitial to the inherited ones.
 */
#pragma once

#include "engine/core/clock.h"
#include "platform/ads/network_adapter.h"

#include <optional>

namespace zorvat {

/// The Google ad network, the only one that serves app-open ads. It does nothing until `GDPRScript` starts it.
class AdmobAdManagar : public Single<AdmobAdManagar, NetworkAdapter> {
public:
    void InitializeGoogleMobileAds();

    void ShowBanner(BannerPosition position) override;
    bool ShowInterstial() override { return showInterstitial(interstitialAd); }
    // The result is dropped, since no other network is asked in its place.
    void ShowInterstialOnly() override { showInterstitial(_interstitialOnlyAd); }
    bool ShowRewardBasedVideo(OnRewardedVideoCOMPLETE rewarded) override;
    bool isRewardReady() const override { return isAdmob_RewardAdLoaded(); }

    bool isAdmob_RewardAdLoaded() const { return isReady(rewardedAd); }
    bool IsOpenAdAvailable() const;

    /// An optional cover for the game under the start-up ad.
    Node openAdDummy;

private:
    void onStart() override;
    void onPause(bool paused) override;
    void load(Slot& slot) override;
    // A slot holds no ad until one has been requested, hence the null test first.
    bool isReady(const Slot& slot) const override { return slot.ad && slot.ad->canShow(); }
    void onReport(const Report& report) override;

    AdRequest CreateAdRequest(AdFormat format, const std::string& unitId) const;
    void onInitialized(const AdNetwork::Started& started);
    bool showInterstitial(Slot& slot);
    void onStartupAppOpen();
    void ShowAppOpenAd();

    Slot _appOpenAd{AdFormat::AppOpen};
    Slot _interstitialOnlyAd{AdFormat::Interstitial};
    bool _testMode = false;
    // Set when the start is requested, `_isInitialized` only when it has succeeded; in between,
    // loads are held back.
    bool isStarted = false;
    bool _isInitialized = false;
    int app_launch_counter = 0;
    // Empty until this run shows its first app-open ad, which `onPause` takes as due.
    std::optional<DateTime> _adLastShowTime;
    Task startupPoll;
};

} // namespace zorvat
