/*
 * Checks the list of public tables: its rows, the choice of seats and the request to join. A test
 * puts tiers into gs() with offer and then calls open, which is when the rows are built and the
 * seat choice is set. Changing the tiers afterwards has no effect on an open list.
 */
#include "lobby/tables/play_table.h"

#include "lobby/dashboard_ui.h"
#include "lobby/tables/cell_play_table.h"
#include "support/game_test.h"

namespace zorvat {
namespace {

class PlayTableTest : public GameTest {
protected:
    PlayTableTest() {
        logIn();
        gs()._config.PLAY_TABLE_SEATS = {3, 4, 5, 6};
    }

    static Json tier(std::string_view name, std::int64_t boot) {
        return {{"_id", fmt::format("id-{}", name)},
                {"name", name},
                {"bv", boot},
                {"cap", 1234},
                {"circleColor", "FF0000FF"},
                {"titleColor", "00FF00FF"},
                {"bootAmountLblColor", "0000FFFF"}};
    }

    // Replaces the whole list in gs(); the screen keeps its rows until the next open.
    static void offer(const std::vector<Json>& tiers) { gs()._tableList = {tiers.begin(), tiers.end()}; }

    // Calls the lobby's click handler directly, so it also works while the list is already
    // showing.
    static void open() {
        DashboardUI::Inst->OnPlaymodeClick(DashboardUI::TableList);
        step(1s);
    }

    static std::vector<Ref<CellPlayTable>> rows() {
        return componentsUnder<CellPlayTable>(PlayTable::Inst->node().find<ScrollView>("_parent").content());
    }
};

TEST_F(PlayTableTest, JoinCarriesTheTierTheChosenSeatsAndTheExactAmount) {
    // 16777217 is 2^24 + 1, the first whole number a float cannot hold. The screen may round it to
    // 1.68 crore, but the request must carry every digit.
    offer({tier("Bronze", 50), tier("Royal", 16'777'217)});
    open();
    EXPECT_TRUE(sees("1234"));
    EXPECT_TRUE(sees("1.68 Cr"));
    // The chosen seat count cannot be tapped again; at first that is 3, the first one offered.
    EXPECT_FALSE(canTap("3 Players"));

    tap("4 Players");
    EXPECT_TRUE(canTap("3 Players"));
    EXPECT_FALSE(canTap("4 Players"));
    EXPECT_TRUE(sent("selectTableAndJoin").empty());

    tap("playTable");
    EXPECT_EQ(toText(lastSent("selectTableAndJoin")),
              R"({"_id":"id-Royal","bv":16777217,"ms":4,"gameType":"normal","isQuick":0})");
}

TEST_F(PlayTableTest, RowsChangeOnlyWhenTheListOpens) {
    offer({tier("Bronze", 50), tier("Silver", 100)});
    open();
    offer({tier("Gold", 500)});
    // Choosing seats must not rebuild the rows, so the two old tiers stay.
    tap("6 Players");
    EXPECT_EQ(rows().size(), 2);

    open();
    EXPECT_EQ(rows().size(), 1);
    EXPECT_TRUE(sees("Gold"));
    // Opening again also drops the choice of 6 and returns to the first count offered.
    EXPECT_EQ(PlayTable::Inst->ms, 3);

    offer({});
    open();
    EXPECT_TRUE(sees("No tables"));
}

TEST_F(PlayTableTest, OnlyOfferedSeatCountsShowAndAnUnclearOfferKeepsTheChoice) {
    gs()._config.PLAY_TABLE_SEATS = {-1, -1, 5, 6};
    open();
    EXPECT_FALSE(sees("3 Players") || sees("4 Players"));
    // The entries of -1 are passed over, which makes 5 the first usable count.
    EXPECT_EQ(PlayTable::Inst->ms, 5);

    tap("6 Players");
    gs()._config.PLAY_TABLE_SEATS = {-1, 0, 5};
    open();
    // The choice of 6 survives although its button is no longer shown.
    EXPECT_EQ(PlayTable::Inst->ms, 6);
    EXPECT_FALSE(sees("6 Players"));
    EXPECT_TRUE(canTap("5 Players"));
}

} // namespace
} // namespace zorvat
