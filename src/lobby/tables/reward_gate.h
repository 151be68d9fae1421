#pragma once

#include "engine/engine.h"
#include "hub/records.h"

namespace zorvat {

/// An action that a flag of the player's record may put behind a rewarded video.
/// It sits on a `RewardGate` template, and shows whichever of its two buttons the flag calls for.
class RewardGate : public Component {
public:
    explicit RewardGate(bool PlayerDetail::*needsVideo) : needsVideo_(needsVideo) {}

    /// Runs `action` as the video's reward, or at once when no video is needed or none is ready.
    /// The reward outlives the popup, so `action` captures values.
    void pass(const std::function<void()>& action) const;

private:
    void onCreate() override { onUpdate(); }
    void onUpdate() override;
    bool needsVideo() const;

    Node plainBtn{this, "plainBtn"};
    Node videoBtn{this, "videoBtn"};
    bool PlayerDetail::*needsVideo_;
};

} // namespace zorvat
