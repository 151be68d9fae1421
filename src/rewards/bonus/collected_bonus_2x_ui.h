#pragma once

#include "engine/engine.h"

namespace zorvat {

/// Collects the timer bonus, or twice as much for a rewarded video.
class CollectedBonus2XUI : public Screen<CollectedBonus2XUI> {
public:
    void init(std::string_view message);
    void onCollectBonusClick();
    void onDoubleCollectBonusClick();
    /// The player has yet to choose.
    bool isWaiting() const { return coinsBtn.active(); }

    /// The request that collects, and its amount. Set both before `init`.
    std::string eventName;
    std::int64_t bonus = 0;

private:
    void onAction(std::string_view id) override;
    static void earnRewardedChips(std::int64_t bonus, const std::string& eventName);
    void OpenScreen(bool isEnable);

    Group _blurBG{this, "BlurBG"};
    Node popup{this, "popup"};
    PopupMotion motion{_blurBG, popup};
    Label coinAmount{this, "coinAmount"};
    Label msgTxt{this, "msgTxt"};
    Button coinsBtn{this, "coinsBtn"};
    Button collect2XBtn{this, "collect2XBtn"};
    Particles partical{this, "partical"};
};

} // namespace zorvat
