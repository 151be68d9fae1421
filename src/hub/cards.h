#pragma once

#include "engine/media/sprite.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zorvat {

/// Hearts, diamonds, clubs and spades, in the order of a hand.
enum class CardType { l, c, f, k };

/// Tints, as RRGGBBAA.
struct CardColor {
    std::string Normal = "FFFFFFFF";
    std::string NormalDisable = "BABABAFF";
    std::string Selected = "A7FFFFFF";
    std::string Trump = "A7FFBDFF";
};

/// One card of a deck. The hub's decks own them for the whole run; hands and tricks point at them.
struct CARD {
    static constexpr int onlySet = -1;

    explicit CARD(int set = onlySet) : setNumber(set) {}

    /// Fills name, suit and value from the picture's name.
    void setCardDetail();

    Sprite card_sprite;
    /// Its place in the local hand.
    int card_Index = 0;
    /// Such as `f-12`, or `f-12-1` with two decks.
    std::string card_name;
    int card_value = 0;
    CardType card_type = CardType::f;
    /// The highest card of the trick so far.
    bool isHigh = false;
    int setNumber;
};

/// By suit, then by value.
bool comesBefore(const CARD* a, const CARD* b);

} // namespace zorvat
