#pragma once

#include "engine/engine.h"

namespace zorvat {

/// The prize wheel of the bonus popup. The server has chosen the segment; the wheel only acts it out.
class SpinWheel : public Service<SpinWheel> {
public:
    void SetPrizeText();
    void OnSpinBtnClick();

    /// The segment under the pointer, and its prize, once the wheel is at rest.
    int index = 0;
    std::int64_t prizeValue = 0;

private:
    void onCreate() override;
    void readBack();
    static void StopSpinning();

    Node face{this, "face"};
    Button spinBTN{this, "spinBTN"};
    std::vector<Label> prizes_Text = fields<Label>("prizes_Text");
    const double anglePerItem = 360.0 / static_cast<double>(prizes_Text.size());
    std::vector<std::int64_t> prize;
};

} // namespace zorvat
