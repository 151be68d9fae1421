/*
 * Flies a stake to a point and then destroys it, with or without crediting the pot.
 */
#include "table/collect_chip.h"

#include "hub/gs.h"
#include "table/play_ui.h"

namespace zorvat {

void collectChip::InitChipsAndAnimation(Vec2 destination, std::int64_t amount, Seconds time) {
    fly(destination, amount, time).then([this] { FinishCollect(); });
}

void collectChip::InitCollectChipsAndAnimation(Vec2 destination, std::int64_t amount, Seconds time) {
    fly(destination, amount, time).thenDestroy();
}

Tween collectChip::fly(Vec2 destination, std::int64_t amount, Seconds time) {
    // Kept for FinishCollect, which runs after the flight.
    _amount = amount;
    chips.setText(GS::FormatNumber(amount));
    return node().tween().moveWorld(destination).over(time);
}

void collectChip::FinishCollect() {
    // Credited on landing, so the pot does not grow before the chips reach it.
    PlayUI::Inst->UpdatePotValue(_amount, true);
    destroy();
}

} // namespace zorvat
