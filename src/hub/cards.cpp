/*
 * Derives a card's name, suit and value from its picture's name, and orders cards by the last two.
 */
#include "hub/cards.h"

#include "engine/core/text.h"
#include "hub/readers.h"

namespace zorvat {

void CARD::setCardDetail() {
    card_name = card_sprite.name();
    if (setNumber != onlySet)
        card_name += "-" + std::to_string(setNumber);

    card_type = contains(card_name, "f")   ? CardType::f
                : contains(card_name, "k") ? CardType::k
                : contains(card_name, "c") ? CardType::c
                                           : CardType::l;
    // `f-12-1` splits into `f`, `12` and `1`, so the value is 12 whichever deck the card is from.
    card_value = parseInt(split(card_name, '-').at(1)).value_or(0);
}

bool comesBefore(const CARD* a, const CARD* b) {
    return std::pair(a->card_type, a->card_value) < std::pair(b->card_type, b->card_value);
}

} // namespace zorvat
