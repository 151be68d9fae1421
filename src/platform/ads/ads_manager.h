#pragma once

#include "platform/ads/ad_adapter.h"

namespace zorvat {

/// The ad networks, in the order in which they fall back on each other.
enum class AdsPriority { Admob, Orvix, Meta };

/// The one place where screens ask for ads. It picks the network and hands the reward back.
class AdsManager : public Service<AdsManager> {
public:
    void showInterstitialAd() const;
    void showInterstitialOnlyAd() const;

    /// Shows a video for this reward, which may be empty; false when none is ready.
    /// The reward can outlive its screen, so it captures values.
    bool requestReward(OnRewardedVideoCOMPLETE reward);
    /// The same, and tells the player when none is ready.
    void requestRewardOrToast(OnRewardedVideoCOMPLETE reward);
    bool isRewardAdAvailable() const;
    void showRewardAd();
    void OnReward_CompleteCallback() const;

    void ADMOB_ShowBanner(BannerPosition position) const { openBanner(_admob_manager, position); }
    void META_ShowBanner(BannerPosition position) const { openBanner(_fb_manager, position); }
    void ORVIX_ShowBanner(BannerPosition position) const { openBanner(_orvix_manager, position); }
    void ADMOB_BannerVisibility(bool isVisible, bool destroy) const;
    void ORVIX_BannerVisibility(bool isVisible, bool destroy) const;
    /// For a popup that covers the table's banner, as it opens and closes.
    void hideBanner() const { ADMOB_BannerVisibility(false, false); }
    void showBanner() const { ADMOB_BannerVisibility(true, false); }

    static bool internetAvail();

    bool adsTestMode = false;
    /// The reward of whoever asked last; empty for a video without one.
    OnRewardedVideoCOMPLETE onRewardCompletCallback;
    // Any of the three may be absent.
    Ref<AdAdapter> _admob_manager;
    Ref<AdAdapter> _orvix_manager;
    Ref<AdAdapter> _fb_manager;
    AdsPriority _interstitialPriority = AdsPriority::Admob;
    AdsPriority _rewardPriority = AdsPriority::Admob;
    AdsPriority _bannerPriority = AdsPriority::Admob;

private:
    void onCreate() override;
    /// Asks the networks in turn, beginning with `first`, until one says yes.
    bool askNetworks(AdsPriority first, const std::function<bool(AdAdapter&)>& ask) const;
    static bool adsAllowed();
    static void openBanner(const Ref<AdAdapter>& network, BannerPosition position);
};

} // namespace zorvat
