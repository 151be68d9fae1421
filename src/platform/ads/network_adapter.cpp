/*
 * Loads and shows ads for the adapters and hands out rewards. load ties each ad to a Progress of
 * its own, and record notes the ad's notices there. It queues a reward that has become due before
 * the subclass hears of the notice in onReport.
 */
#include "platform/ads/network_adapter.h"

#include <utility>

namespace zorvat {

void NetworkAdapter::BannerVisibility(bool isVisible, bool destroy) {
    if (destroy)
        Destroybanner();
    if (!banner.ad)
        return;
    if (isVisible)
        banner.ad->show();
    else
        banner.ad->hide();
}

void NetworkAdapter::load(Slot& slot) {
    slot.ad.reset();
    slot.progress = std::make_shared<Progress>();
    slot.ad = network->load(slot.request,
                            guard([this, &slot, progress = slot.progress](AdNotice notice, const std::string& detail) {
                                record(slot, *progress, notice, detail);
                            }));
}

bool NetworkAdapter::showOrLoad(Slot& slot, OnRewardedVideoCOMPLETE reward) {
    if (!isReady(slot)) {
        // A load still under way is replaced too, since its ad does not count as loaded yet.
        load(slot);
        return false;
    }
    slot.progress->onRewardCompletCallback = std::move(reward);
    slot.ad->show();
    return true;
}

void NetworkAdapter::record(Slot& slot, Progress& progress, AdNotice notice, const std::string& detail) {
    // Read before the update: the first Closed reports false, later notices of the same ad report
    // true.
    const bool wasClosed = progress.rewardClose;
    progress.loaded |= notice == AdNotice::Loaded;
    progress.rewardFinish |= notice == AdNotice::Earned;
    progress.rewardClose |= notice == AdNotice::Closed;
    payWhenDue(progress);
    onReport({slot, notice, detail, wasClosed});
}

// Earned and Closed may come in either order; whichever is second queues the callback. The
// exchange empties it, so a repeated notice pays nothing.
void NetworkAdapter::payWhenDue(Progress& progress) {
    // In the next frame, so that game code never runs inside a network's call.
    if (progress.rewardFinish && progress.rewardClose && progress.onRewardCompletCallback)
        after(0s, std::exchange(progress.onRewardCompletCallback, nullptr));
}

} // namespace zorvat
