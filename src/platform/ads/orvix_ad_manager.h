/*
 * Declares an adapter that logs its shows and sends its loads through one override.
 */
#pragma once

#include "platform/ads/placement_adapter.h"

namespace zorvat {

/// The Orvix ad network.
class OrvixAdManager : public PlacementAdapter {
public:
    bool ShowInterstial() override;
    bool ShowRewardBasedVideo(OnRewardedVideoCOMPLETE rewarded) override;
    void ShowBanner(BannerPosition position) override;

    void LoadInterstitialAd() { load(interstitialAd); }
    void LoadRewardAd() { load(rewardedAd); }

private:
    void onStart() override;
    // Private here, yet showOrLoad in NetworkAdapter reaches it by virtual call, so a load started
    // by a show is logged too.
    void load(Slot& slot) override;
    void onReport(const Report& report) override;

    void onInitialized(const AdNetwork::Started& started);
    void logShowing(const Slot& slot) const;
};

} // namespace zorvat
