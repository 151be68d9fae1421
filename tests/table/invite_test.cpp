/*
 * Tests the invite panel, which the server's buddy list opens, from marking rows to the
 * invitations sent. open delivers that list and waits for the panel to settle, and search filters
 * the rows as a player would.
 */
#include "table/invite/invite_ui.h"
#include "table/table_fixture.h"

namespace zorvat {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class InviteTest : public TableFixture {
protected:
    void open(const Json& entries) {
        receive("buddyListForWatch", entries);
        step(0.6s);
    }

    static void tapRow(std::string_view name) { Probe::tap(at(name), 1); }

    static void search(std::string_view text) {
        typeInto("inviteFriendField", text);
        tap("SearchBtn");
        stepFrame();
    }

    const Json buddies =
        "[{'_id': 'a', 'userName': 'Anna'}, {'_id': 'b', 'userName': 'Bob'}, {'_id': 'h', 'userName': 'Hanna'}]"_j;
};

TEST_F(InviteTest, MarksOutlastASearchAndAreSentOnce) {
    sitDown(3, {{"_id", "t"}});
    open(buddies);
    // Bob is tapped twice and so ends up unmarked, which leaves Hanna and Anna.
    for (const char* name : {"Hanna", "Bob", "Anna", "Bob"})
        tapRow(name);
    // Upper and lower case matter: "ann" is in "Hanna" but not in "Anna".
    search("ann");
    EXPECT_TRUE(find("Hanna"));
    EXPECT_FALSE(find("Anna") || find("Bob"));

    Probe::tap(at("submit"), 2);
    step(0.6s);
    // Anna goes out although the search hides her row, and the names follow the list, not the
    // order of the taps.
    EXPECT_THAT(sent("inviteWatchingModeUser"), ElementsAre("{'inviteUser': ['Anna', 'Hanna'], 'tableId': 't'}"_j));
    EXPECT_FALSE(InviteUI::Inst);
}

TEST_F(InviteTest, ARowInvitesOnceAndASecondReplyIsDropped) {
    sitDown(3, {{"_id", "t"}});
    open(Json::array({buddies[1]}));
    Probe::tap(at("inviteOne"), 2);
    EXPECT_THAT(sent("inviteFriendsToPlay"), ElementsAre("{'tableId': 't', 'oppoId': 'b'}"_j));
    // The row's own button lies on the row, yet tapping it must not mark the row as well.
    EXPECT_FALSE(componentsUnder<InviteCell>(InviteUI::Inst->node().find<ScrollView>("_cellParent").content())
                     .at(0)
                     ->isSelected);
    open(buddies);
    EXPECT_FALSE(find("Anna"));
}

TEST_F(InviteTest, AWatcherWithoutBuddiesSendsNothing) {
    // The player's own seat is missing from the list, so they only watch.
    sitDown(3, {{"pi", {player(1), player(2)}}});
    open(Json::array());
    EXPECT_TRUE(sees("no buddies"));
    EXPECT_FALSE(canTap("SearchBtn"));
    tap("submit");
    step(0.6s);
    EXPECT_THAT(sent("inviteWatchingModeUser"), IsEmpty());
    EXPECT_FALSE(InviteUI::Inst);
}

TEST_F(InviteTest, ThePanelBelongsToItsTable) {
    sitDown(3);
    open(buddies);
    GS::OpenScreenUI("Dashboard");
    EXPECT_FALSE(InviteUI::Inst);
    // The list arrives after the table was left, so it must not open a panel in the lobby.
    open(buddies);
    EXPECT_FALSE(InviteUI::Inst);
}

} // namespace
} // namespace zorvat
