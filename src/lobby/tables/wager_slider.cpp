/*
 * Lets the player slide over indexes into the hub's wager list, not over amounts, and shows the
 * wager at the chosen index.
 */
#include "lobby/tables/wager_slider.h"

#include "hub/gs.h"
#include "lobby/tables/table_options.h"

#include <cmath>

namespace zorvat {

void WagerSlider::onCreate() {
    const GS& gs = *GS::Inst;
    const WagerRange range = wagerRange(gs._BetValues, gs._myDetail.chips, gs._tableInfo.boot_amount);
    betSlider.setRange(0, range.last, 1);
    betSlider.setValue(range.start);
    // Registered after the first value is set, so the call at the end fills the label.
    betSlider.onChange([this](double) { OnSliderValueChange(); });
    lowestTxt.setText(GS::FormatNumber(wagerAt(0)));
    highestTxt.setText(GS::FormatNumber(wagerAt(range.last)));
    OnSliderValueChange();
}

void WagerSlider::OnSliderValueChange() {
    // Rounds, since truncating 1.999 would pick index 1 instead of 2.
    betIndex = static_cast<int>(std::lround(betSlider.value()));
    betValueTxt.setText(prefix_ + GS::FormatNumber(wager()));
}

int WagerSlider::wagerAt(int index) {
    const int* wager = entryAt(GS::Inst->_BetValues, index);
    return wager ? *wager : 0;
}

} // namespace zorvat
