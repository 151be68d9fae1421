#pragma once

#include "hub/cards.h"

namespace zorvat {

/// A seat's score sheet.
struct HandData {
    HandData() = default;
    /// Only the totals carry over to the next sheet.
    HandData(const HandData& earlier) : TotalBags(earlier.TotalBags), TotalPoints(earlier.TotalPoints) {}
    HandData& operator=(const HandData&) = default;

    bool isZero() const { return Bid == 0 && Made == 0; }
    /// The fields in their order; `TotalPoints` for any other index.
    int GetIndexValue(int index) const;

    int Bid = 0;
    int Made = 0;
    int RoundBags = 0;
    int Bonus = 0;
    int RoundPoints = 0;
    int BagPenalty = 0;
    int TotalBags = 0;
    int TotalPoints = 0;
};

/// What a seat holds in this round.
struct TableUserData {
    void SetHighestCard();

    /// By suit, then by value.
    std::vector<CARD*> player_cards;
    HandData handDetail;
    std::string highestCard;
};

} // namespace zorvat
