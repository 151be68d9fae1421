#pragma once

#include "platform/ads/placement_adapter.h"

namespace zorvat {

/// The Orvix ad network.
class OrvixAdManager : public PlacementAdapter {
public:
    void ShowBanner(BannerPosition position) override;

    void LoadInterstitialAd() { load(interstitialAd); }
    void LoadRewardAd() { load(rewardedAd); }

private:
    void onStart() override;
    void load(Slot& slot) override;
    void onReport(const Report& report) override;

    void onInitialized(const AdNetwork::Started& started);
};

} // namespace zorvat
