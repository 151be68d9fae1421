#include "table/table_user_data.h"

#include "hub/readers.h"

namespace zorvat {

int HandData::GetIndexValue(int index) const {
    const std::array values{Bid, Made, RoundBags, Bonus, RoundPoints, BagPenalty, TotalBags};
    const int* value = entryAt(values, index);
    return value ? *value : TotalPoints;
}

void TableUserData::SetHighestCard() {
    // Spades sort last, so this is the highest spade whenever there is one.
    if (!player_cards.empty())
        highestCard = player_cards.back()->card_name;
}

} // namespace zorvat
