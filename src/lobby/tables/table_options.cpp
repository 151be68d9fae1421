/*
 * Pure rules for the seat counts and wagers on offer, working only on their arguments.
 */
#include "lobby/tables/table_options.h"

#include "hub/readers.h"

#include <algorithm>

namespace zorvat {

namespace {

constexpr std::int64_t notOffered = -1;

std::int64_t entryFor(std::span<const std::int64_t> offer, int seats) {
    const std::int64_t* entry = entryAt(offer, seats - fewestSeats);
    return entry ? *entry : notOffered;
}

} // namespace

bool isSeatCountOffered(std::span<const std::int64_t> offer, int seats) { return entryFor(offer, seats) == seats; }

std::optional<int> defaultSeatCount(std::span<const std::int64_t> offer) {
    for (int seats = fewestSeats; seats <= mostSeats; ++seats) {
        if (isSeatCountOffered(offer, seats))
            return seats;
        // An entry that is neither its count nor -1 ends the search: {-1, 4} gives 4, but {-1, 0,
        // 5} gives nothing.
        if (entryFor(offer, seats) != notOffered)
            break;
    }
    return std::nullopt;
}

WagerRange wagerRange(std::span<const int> wagers, std::int64_t chips, std::int64_t previousBoot) {
    WagerRange range;
    for (int index = 0; const int wager : wagers) {
        // For wagers 100, 200, 500 and 250 chips, last becomes 1.
        if (wager <= chips)
            range.last = index;
        ++index;
    }
    const auto nearest = std::ranges::find_if(wagers, [&](int wager) { return wager >= previousBoot; });
    // Capped at last: a previous boot of 300 finds index 2 above, but start becomes 1. If no wager
    // reaches the previous boot, start stays 0.
    if (nearest != wagers.end())
        range.start = std::min(static_cast<int>(nearest - wagers.begin()), range.last);
    return range;
}

} // namespace zorvat
