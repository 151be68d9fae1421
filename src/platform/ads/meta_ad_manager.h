#pragma once

#include "platform/ads/placement_adapter.h"

namespace zorvat {

/// Meta Audience Network. Its ads' events also go to analytics.
class MetaAdManager : public PlacementAdapter {
public:
    /// This network's banner is always at the top.
    void ShowBanner(BannerPosition) override { LoadBanner(); }

    void LoadInterstitial() { load(interstitialAd); }
    void LoadRewardedVideo() { load(rewardedAd); }
    void LoadBanner() { load(banner); }

private:
    void onStart() override;
    void onReport(const Report& report) override;
};

} // namespace zorvat
