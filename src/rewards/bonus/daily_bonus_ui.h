#pragma once

#include "rewards/bonus/spin_wheel.h"

namespace zorvat {

/// Shows the hub's pending bonus, a day's or a free spin's, on the wheel. The server has paid it already.
class DailyBonusUI : public Screen<DailyBonusUI> {
public:
    /// Over the lobby, in place of one that is still open.
    static void open();

    void OnDailyOptionsClick(std::string_view id);
    void ShowCollectPopup(bool isShow);
    /// From here on, the way out is the collect panel.
    void lockForSpin();
    void showAmounts(std::int64_t prize);
    /// The server has since named a chip total, which includes the bonus.
    void markCredited() { isCredited = true; }

private:
    void onCreate() override;
    void onStart() override { ShowWheel(); }
    void onAction(std::string_view id) override { OnDailyOptionsClick(id); }

    void ShowWheel();
    void showDays() const;
    void AnimDailyBonusChips();
    std::vector<Vec2> GenerateiTweePaths() const;
    void credit() const;
    void collect();
    void LoadDashboard();
    void LoadDirectDashboard() { destroy(); }

    Group BgBlur{this, "BgBlur"};
    Attached<SpinWheel> Spinner{this, "Spinner"};
    Node upSpinWheelRef{this, "upSpinWheelRef"};
    Particles systemBlast{this, "systemBlast"};
    Button closeBtn{this, "closeBtn"};
    Button skipBtn{this, "skipBtn"};

    Group dayStrip{this, "dayStrip"};
    /// From the outside in; the middle day stays where it is.
    std::array<Node, 6> slidingDays{Node{this, "d1"}, Node{this, "d2"}, Node{this, "d3"},
                                    Node{this, "d4"}, Node{this, "d5"}, Node{this, "d6"}};
    std::vector<Label> daysBonus = fields<Label>("daysBonus");
    std::vector<Node> dayBonusTicks = fields("dayBonusTicks");

    Node CollectPopup{this, "CollectPopup"};
    Node CollectPopupRefTop{this, "CollectPopupRefTop"};
    Node CollectPopupRefBottom{this, "CollectPopupRefBottom"};
    Button collectBtn{this, "collectBtn"};
    Label bonusText{this, "bonusText"};
    Label dayBonusText{this, "dayBonusText"};
    Label totalText{this, "totalText"};
    Node collectParent{this, "collectParent"};
    std::vector<Node> _curvefreeRef = fields("_curvefreeRef");
    bool isCredited = false;
};

} // namespace zorvat
