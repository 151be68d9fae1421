/*
 * Checks table rules as plain functions, from rows of input and expected output: when a table may
 * start, which slot each player gets, and how close the cards of a hand lie.
 */
#include "table/rules.h"

#include <gmock/gmock.h>

#include <climits>

namespace zorvat {

TEST(TableRules, StartRule) {
    // An ordinary table needs three players with one deck and four with two. A category or team
    // table must also be full: 3 of 4 is refused, and a full team table of 2 is still too small.
    const struct {
        const char* category;
        const char* team;
        int deck, players, seats;
        bool starts;
    } cases[] = {
        {"", "", 1, 2, 6, false},  {"", "", 1, 3, 6, true},   {"", "", 2, 3, 6, false},  {"", "", 2, 4, 6, true},
        {"c", "", 1, 3, 4, false}, {"c", "", 1, 2, 2, true},  {"c", "", 2, 3, 3, false}, {"", "t", 1, 3, 4, false},
        {"", "t", 1, 3, 3, true},  {"", "t", 1, 2, 2, false},
    };
    for (int row = 0; const auto& entry : cases) {
        TableInfo table;
        table.cat_id = entry.category;
        table.teamId = entry.team;
        table.deck = entry.deck;
        table.ap = entry.players;
        table.maxSeat = entry.seats;
        EXPECT_EQ(mayStart(table), entry.starts) << "row " << row;
        ++row;
    }
}

TEST(TableRules, EverybodyGetsASlotOfTheirOwn) {
    // Slots count from the own seat: for {0, 1} with own 1 and wrap 3, seat 0 gets (0 - 1 + 3) % 3
    // = 2. The row with INT_MIN and INT_MAX demands arithmetic that does not overflow.
    const struct {
        std::vector<int> seats;
        int own, count, wrap, layout;
        std::vector<int> expected;
    } cases[] = {
        {{0, 1, 2, 3}, 2, 4, 4, 4, {2, 3, 0, 1}},
        {{0, 4}, 0, 6, 6, 6, {0, 4}},
        {{0, 1}, 1, 2, 3, 6, {2, 0}},
        // Seat indexes beyond the count close up in playing order.
        {{0, 2, 5}, 2, 3, 3, 3, {2, 0, 1}},
        {{1, 4, 5}, 4, 3, 3, 3, {2, 0, 1}},
        {{0, 1, 2, 3, 4}, 0, 3, 3, 5, {0, 1, 2, 3, 4}},
        {{INT_MIN, INT_MAX, 7}, INT_MAX, INT_MIN, INT_MAX, 6, {1, 0, 2}},
    };
    for (const auto& entry : cases) {
        const Seating seating = seatPlayers(entry.seats, entry.own, entry.count, entry.wrap);
        EXPECT_EQ(seating.slots, entry.expected);
        EXPECT_EQ(seating.layout, entry.layout);
    }
}

TEST(TableRules, HandSpacingTightensWithTheHand) {
    // Both ends of the bands up to 35 cards are listed, so a shifted limit fails: 14 cards keep
    // 55, 15 drop to 50.
    const std::pair<std::size_t, double> cases[] = {{1, 55},  {14, 55}, {15, 50}, {16, 50}, {17, 40},
                                                    {20, 40}, {21, 35}, {25, 35}, {26, 28}, {30, 28},
                                                    {31, 23}, {35, 23}, {61, 16}};
    for (const auto& [count, spacing] : cases)
        EXPECT_EQ(handSpacing(count), spacing) << count;
}

} // namespace zorvat
