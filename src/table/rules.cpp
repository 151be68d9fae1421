/*
 * Decides from its arguments alone who may start, where seats appear, how a hand spreads and which
 * card wins. seatPlayers counts places from the local seat and hands over to closeUp when a place
 * is taken or outside the layout.
 */
#include "table/rules.h"

#include <set>

namespace zorvat {

namespace {

struct HandStep {
    std::size_t upTo;
    double spacing;
};

constexpr HandStep handSteps[] = {{14, 55}, {16, 50}, {20, 40}, {25, 35}, {30, 28}};
constexpr double largeHandSpacing = 23;
/// From the first card's centre to the last one's: more would reach the buttons.
constexpr double widestHand = 960;

int layoutFor(int count) { return count >= fewestSeats && count <= mostSeats ? count : mostSeats; }

Seating closeUp(const std::vector<int>& seatIndexes, int ownSeat, int layout) {
    // Seats after the local one come first, then those before it. With own seat 2 and seats 0, 2,
    // 3, 5, the slots are 3, 0, 1, 2.
    const auto playingOrder = [ownSeat](int si) { return std::pair(si < ownSeat, si); };
    Seating seating{layout, {}};
    for (const int si : seatIndexes) {
        const auto upToHere = std::ranges::count_if(
            seatIndexes, [&](int other) { return other != ownSeat && playingOrder(other) <= playingOrder(si); });
        seating.slots.push_back(static_cast<int>(upToHere));
        seating.layout = std::max(seating.layout, seating.slots.back() + 1);
    }
    return seating;
}

} // namespace

bool isPublicTable(const TableInfo& table, bool isPrivate) {
    return table.cat_id.empty() && !isPrivate && table.teamId.empty();
}

bool tooFewPlayers(int deck, std::int64_t players) {
    return (deck == 1 && players <= 2) || (deck == 2 && players <= 3);
}

// Listed and team tables must be full. The minimum of three players with one deck, or four with
// two, is waived only for listed tables with one deck.
bool mayStart(const TableInfo& table) {
    const bool isListed = !table.cat_id.empty();
    if ((isListed || !table.teamId.empty()) && table.ap < table.maxSeat)
        return false;
    return (isListed && table.deck == 1) || !tooFewPlayers(table.deck, table.ap);
}

std::int64_t seatSlot(int si, int ownSeat, int count) {
    // Seat 1 seen from seat 4 of 6 gives -3 + 6 = 3. The 64-bit subtraction cannot overflow.
    const std::int64_t ahead = std::int64_t{si} - ownSeat;
    return ahead < 0 ? ahead + count : ahead;
}

Seating seatPlayers(const std::vector<int>& seatIndexes, int ownSeat, int count, int wrap) {
    Seating seating{layoutFor(count), {}};
    // Slot 0 is reserved beforehand, so another seat that lands on it triggers closeUp.
    std::set<std::int64_t> taken{0};
    for (const int si : seatIndexes) {
        const std::int64_t slot = seatSlot(si, ownSeat, wrap);
        if (si != ownSeat && (slot < 0 || slot >= seating.layout || !taken.insert(slot).second))
            return closeUp(seatIndexes, ownSeat, seating.layout);
        seating.slots.push_back(static_cast<int>(slot));
    }
    return seating;
}

bool hasLabelsOnLeft(int slot, int count) {
    if (count == 5 || count == 6)
        return slot == 1 || slot == 2;
    return (count == 3 || count == 4) && slot == 1;
}

double handSpacing(std::size_t count) {
    for (const HandStep& step : handSteps) {
        if (count <= step.upTo)
            return step.spacing;
    }
    // Reached only above 30 cards, so the divisor is never 0. The width limit takes over at 43
    // cards: 960 / 42 is just under 23.
    return std::min(largeHandSpacing, widestHand / static_cast<double>(count - 1));
}

std::optional<CardType> suitToFollow(std::span<CARD* const> hand, std::span<CARD* const> trick) {
    if (trick.empty() || std::ranges::find(hand, trick.front()->card_type, &CARD::card_type) == hand.end())
        return std::nullopt;
    return trick.front()->card_type;
}

bool beats(const CARD& card, const CARD& high, int deck) {
    return card.card_type == high.card_type &&
           (card.card_value > high.card_value || (card.card_value == high.card_value && deck != 1));
}

} // namespace zorvat
