#pragma once

#include "device/ad_network.h"

namespace zorvat {

using OnRewardedVideoCOMPLETE = std::function<void()>;

/// What `AdsManager` asks of an ad network. A show gives true when its ad was ready and has started;
/// otherwise it begins to load one.
class AdAdapter : public Component {
public:
    virtual bool ShowInterstial() = 0;
    /// The second interstitial unit, which not every network has.
    virtual void ShowInterstialOnly() {}
    /// `rewarded` runs once, after the reward is earned and the video has closed.
    virtual bool ShowRewardBasedVideo(OnRewardedVideoCOMPLETE rewarded) = 0;
    virtual bool isRewardReady() const = 0;
    /// Replaces the network's banner.
    virtual void ShowBanner(BannerPosition position) = 0;
    /// Does nothing without a banner.
    virtual void BannerVisibility(bool isVisible, bool destroy) = 0;
};

} // namespace zorvat
