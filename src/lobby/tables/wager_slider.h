#pragma once

#include "engine/engine.h"

namespace zorvat {

/// Chooses a boot amount among the wagers that the player can afford, on a `WagerSlider` template.
class WagerSlider : public Component {
public:
    /// `prefix` is shown before the amount.
    explicit WagerSlider(std::string prefix = {}) : prefix_(std::move(prefix)) {}

    /// 0 when the server offers no wagers.
    int wager() const { return wagerAt(betIndex); }

private:
    void onCreate() override;
    void OnSliderValueChange();
    static int wagerAt(int index);

    Slider betSlider{this, "betSlider"};
    Label betValueTxt{this, "betValueTxt"};
    Label lowestTxt{this, "lowestTxt"};
    Label highestTxt{this, "highestTxt"};
    int betIndex = 0;
    std::string prefix_;
};

} // namespace zorvat
