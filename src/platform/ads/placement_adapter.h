#pragma once

#include "hub/deployment.h"
#include "platform/ads/network_adapter.h"

namespace zorvat {

/// A network that knows its ads by placement names, and whose banner shows itself once it has loaded.
class PlacementAdapter : public NetworkAdapter {
public:
    bool ShowInterstial() override { return showOrLoad(interstitialAd); }
    bool ShowRewardBasedVideo(OnRewardedVideoCOMPLETE rewarded) override {
        return showOrLoad(rewardedAd, std::move(rewarded));
    }
    bool isRewardReady() const override { return isReady(rewardedAd); }

protected:
    void usePlacements(const AdPlacements& placements) {
        _gameId = placements._androidGameId;
        banner.request.unitId = placements._androidBannerAdUnitId;
        interstitialAd.request.unitId = placements._androidInterstialAdUnitId;
        rewardedAd.request.unitId = placements._androidRewardAdUnitId;
    }

    std::string _gameId;
};

} // namespace zorvat
