/*
 * Checks two plain functions against tables of inputs: the seat count picked from an offer, and
 * the index range of wagers a player may choose.
 */
#include "lobby/tables/table_options.h"

#include <gtest/gtest.h>

namespace zorvat {
namespace {

TEST(TableOptions, DefaultSeatCountSkipsOnlyEntriesOfMinusOne) {
    // The first entry other than -1 decides alone: 0 in second place gives no count, although 5
    // and 6 follow.
    const std::pair<std::vector<std::int64_t>, std::optional<int>> cases[] = {
        {{3, 4, 5, 6}, 3},   {{-1, -1, 5, 6}, 5}, {{-1, -1, -1, 6}, 6},   {{-1, 4}, 4},
        {{-1, 0, 5, 6}, {}}, {{4, 5, 6}, {}},     {{-1, -1, -1, -1}, {}}, {{}, {}},
    };
    for (const auto& [offer, expected] : cases)
        EXPECT_EQ(defaultSeatCount(offer), expected) << testing::PrintToString(offer);
}

TEST(TableOptions, WagerRangeFollowsChipsAndPreviousBoot) {
    const std::vector wagers{5, 10, 25, 50};
    const struct {
        int chips, boot, last, start;
    } cases[] = {
        {1000, 10, 3, 1}, {1000, 11, 3, 2}, {25, 5, 2, 0}, {24, 50, 1, 1}, {1000, 51, 3, 0}, {4, 25, 0, 0},
    };
    for (const auto& [chips, boot, last, start] : cases) {
        const WagerRange range = wagerRange(wagers, chips, boot);
        EXPECT_EQ(std::pair(range.last, range.start), std::pair(last, start)) << chips << " chips, boot " << boot;
    }
}

} // namespace
} // namespace zorvat
