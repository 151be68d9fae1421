#pragma once

#include "platform/ads/ad_adapter.h"

namespace zorvat {

/// What the three adapters share: an ad for each unit, and the hand-off of rewards.
class NetworkAdapter : public AdAdapter {
public:
    void BannerVisibility(bool isVisible, bool destroy) override;
    void Destroybanner() { banner.ad.reset(); }

protected:
    /// What is known of one ad. It outlives the ad's turn in its slot, so a late notice cannot count for the next.
    struct Progress {
        bool loaded = false;
        bool rewardFinish = false;
        bool rewardClose = false;
        OnRewardedVideoCOMPLETE onRewardCompletCallback;
    };

    /// An ad unit and its current ad.
    struct Slot {
        explicit Slot(AdFormat format) : request{.format = format} {}

        AdRequest request;
        std::unique_ptr<Ad> ad;
        std::shared_ptr<Progress> progress = std::make_shared<Progress>();
    };

    struct Report {
        Slot& slot;
        AdNotice notice;
        const std::string& detail;
        /// Whether this ad had been closed before the notice.
        bool wasClosed;
    };

    /// Replaces the slot's ad.
    virtual void load(Slot& slot);
    virtual bool isReady(const Slot& slot) const { return slot.progress->loaded; }
    virtual void onReport(const Report& report) = 0;

    /// True when the ad was ready. `reward` is kept only then.
    bool showOrLoad(Slot& slot, OnRewardedVideoCOMPLETE reward = {});

    Ref<AdNetwork> network;
    Slot banner{AdFormat::Banner};
    Slot interstitialAd{AdFormat::Interstitial};
    Slot rewardedAd{AdFormat::Rewarded};

private:
    void record(Slot& slot, Progress& progress, AdNotice notice, const std::string& detail);
    void payWhenDue(Progress& progress);
};

} // namespace zorvat
