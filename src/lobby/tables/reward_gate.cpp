/*
 * Runs an action directly or hands it to the ads manager as a reward, and shows the button that
 * fits.
 */
#include "lobby/tables/reward_gate.h"

#include "hub/gs.h"
#include "platform/ads/ads_manager.h"

namespace zorvat {

void RewardGate::pass(const std::function<void()>& action) const {
    // With the flag off, the short circuit requests no video.
    if (!needsVideo() || !AdsManager::Inst->requestReward(action))
        action();
}

void RewardGate::onUpdate() {
    plainBtn.setActive(!needsVideo());
    videoBtn.setActive(needsVideo());
}

bool RewardGate::needsVideo() const { return GS::Inst->_myDetail.*needsVideo_; }

} // namespace zorvat
