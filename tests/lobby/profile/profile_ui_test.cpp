/*
 * Checks the profile window in the lobby and at a table: the figures shown, renaming, the buddy
 * buttons and the card backs. Server messages are played in with receive, and the tests compare
 * the screen, the requests sent and gs(). Renaming and card backs take effect only with the
 * server's reply, so the tests look at the state before and after it. A video has to be finished
 * before a card back is requested.
 */
#include "lobby/profile/profile_fixture.h"
#include "table/table_fixture.h"

namespace zorvat {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ProfileTest = ProfileFixture;
using TableProfileTest = TableFixture;

// Collects the texts of the named elements in the order Probe::look() gives them. Elements without
// text are skipped and disabled ones are marked, so a card back in use reads "Selected (off)".
std::vector<std::string> inSight(std::initializer_list<std::string> names) {
    std::vector<std::string> found;
    for (const Seen& seen : Probe::look()) {
        if (std::ranges::count(names, seen.name) > 0 && !seen.text.empty())
            found.push_back(seen.text + (seen.enabled ? "" : " (off)"));
    }
    return found;
}

std::vector<std::string> buddyButtons() { return inSight({"addBuddyObj", "removeBuddyObj", "invitedBtn"}); }
std::vector<std::string> backButtons() { return inSight({"WatchAdBtn", "Use"}); }

TEST_F(ProfileTest, ShowsTheReplyAndFollowsTheChips) {
    enter();
    openProfile(R"({'chips': 250000, 'playStatus': {'gamePlayed': 11, 'gameWon': 5, 'winratio': 45.5},
                    'totalFriendsCount': 3, 'joinedTeamCount': 2, 'myTeamCount': 1, 'friends': [], 'friendCount': 4})"_j);
    // Large amounts are shortened in lakhs, so 250000 / 100000 gives "2.50 L", and the ratio 45.5
    // gets two decimals. The exact amount is still kept in gs().
    EXPECT_THAT(texts("ProfileUI"),
                testing::IsSupersetOf({"ada", "2.50 L", "11", "5", "45.50%", "3", "2", "1", "Avatars"}));
    EXPECT_EQ(gs()._myDetail.chips, 250000);
    EXPECT_EQ(gs()._myDetail.friendsCount, 4);

    receive("UC", "{'chips': 70}"_j);
    receive("audioDepositChips");
    step(0.5s);
    EXPECT_EQ(shown("txt_ProfileChips"), "70");
    EXPECT_TRUE(sees("1 chips deduct!"));
    closeProfile();
    EXPECT_FALSE(ProfileUI::Inst);
}

TEST_F(ProfileTest, OnlyAGuestEditsAndOnlyCardBacksMakeARow) {
    // The login type 'gmail' makes this player no guest, and the empty list leaves no card backs
    // to show.
    enter("{'ult': 'gmail', 'deckCards': []}"_j);
    openProfile();
    for (const char* id : {"updatepicture", "avatar", "editname", "Card backs"})
        EXPECT_FALSE(find(id, "ProfileUI")) << id;
    // The default reply has no play statistics, and the missing values must read as zero.
    EXPECT_EQ(shown("partner_highChipsLevel_txt"), "0.00%");
}

TEST_F(ProfileTest, NothingOpensOnTheLoginScreen) {
    connect();
    receive("userProfile", "{'_id': 'bob'}"_j);
    EXPECT_FALSE(ProfileUI::Inst);
}

TEST_F(ProfileTest, RenamesOnceTheServerAgrees) {
    enter();
    openProfile();
    tap("editname");
    // The first tap opens the field and the second closes it; as the name is unchanged, no request
    // goes out.
    tap("editname");
    EXPECT_FALSE(find("nameField"));
    EXPECT_THAT(sent("UMP"), IsEmpty());

    tap("editname");
    typeInto("nameField", "<b>grace");
    tap("editname");
    EXPECT_THAT(sent("UMP"), ElementsAre("{'un': '<b>grace'}"_j));
    // The old name stays until the reply arrives.
    EXPECT_EQ(gs()._myDetail.username, "ada");

    // The reply carries no name, so the new one must be remembered from the request. The second
    // reply must not spoil it.
    receive("UMP");
    receive("UMP");
    step(0.5s);
    EXPECT_EQ(gs()._myDetail.username, "<b>grace");
    EXPECT_EQ(shown("txt_ProfileName"), "<b>grace");
    EXPECT_FALSE(find("nameField"));
}

TEST_F(ProfileTest, OffersOneBuddyButton) {
    enter();
    openProfile("{'_id': 'bob', 'chips': 1}"_j);
    // The 1 chip belongs to bob and must not overwrite the player's own 5000.
    EXPECT_EQ(gs()._myDetail.chips, 5000);
    EXPECT_THAT(buddyButtons(), ElementsAre("Add buddy"));
    EXPECT_FALSE(find("chatBtn", "ProfileUI"));
    tap("addBuddy");
    EXPECT_EQ(lastSent("addBuddy"), "{'BuId': 'bob'}"_j);
    closeProfile();

    // This reply says nothing of an invitation, so "Invited" comes from what the client remembers
    // of its own request.
    openProfile("{'_id': 'bob'}"_j);
    EXPECT_THAT(buddyButtons(), ElementsAre("Invited (off)"));
    closeProfile();

    // Here 'if' set to 1 marks bob as a buddy already.
    openProfile("{'_id': 'bob', 'if': 1}"_j);
    EXPECT_THAT(buddyButtons(), ElementsAre("Remove buddy"));
    tap("removeBuddy");
    EXPECT_EQ(lastSent("removeBuddy"), "{'BuId': 'bob'}"_j);
    EXPECT_THAT(buddyButtons(), IsEmpty());
}

TEST_F(TableProfileTest, OpensOthersOnlyAndLeadsToTheChat) {
    sitDown(3);
    // At a table the player's own profile stays shut, while that of another player opens and is
    // tied to their seat.
    receive("userProfile", "{'_id': 'me'}"_j);
    EXPECT_FALSE(ProfileUI::Inst);

    receive("userProfile", "{'_id': 'p2'}"_j);
    step(1s);
    EXPECT_EQ(ProfileUI::Inst->_player, table().seatAt(2));
    tap("chat", "ProfileUI");
    step(1s);
    EXPECT_FALSE(ProfileUI::Inst);
}

TEST_F(ProfileTest, UnlocksAndChoosesCardBacks) {
    enter();
    openProfile();
    // This follows from the login data: back 0 is unlocked, back 1 has usedOn 0 and is offered for
    // a video, and back 2 is the selected one.
    EXPECT_THAT(backButtons(), ElementsAre("Use", "Free", "Selected (off)"));

    tap("useBack");
    EXPECT_EQ(lastSent("changeDeckCardIndex"), "{'deckCardIndex': 0}"_j);
    receive("changeDeckCardIndex", "{'deckCardIndex': 0}"_j);
    step(0.5s);
    EXPECT_THAT(backButtons(), ElementsAre("Selected (off)", "Free", "Use"));

    tap("unlockBack");
    EXPECT_THAT(sent("unlockDeckCard"), IsEmpty());
    watchVideo();
    EXPECT_EQ(lastSent("unlockDeckCard"), "{'deckCardIndex': 1}"_j);
    // There are three backs, so 3 and -1 are out of range and must be ignored without keeping the
    // valid 1 from being unlocked.
    for (const int index : {3, -1, 1})
        receive("unlockDeckCard", {{"deckCardIndex", index}});
    step(0.5s);
    EXPECT_THAT(backButtons(), ElementsAre("Selected (off)", "Use", "Use"));
}

TEST_F(ProfileTest, CardBackRepliesCountAfterTheProfileClosed) {
    enter();
    openProfile();
    tap("unlockBack");
    // The profile closes before the video ends, so the request, both replies and the download of
    // the picture have to work without it.
    closeProfile();
    watchVideo();
    EXPECT_EQ(lastSent("unlockDeckCard"), "{'deckCardIndex': 1}"_j);

    receive("unlockDeckCard", "{'deckCardIndex': 1}"_j);
    receive("changeDeckCardIndex", "{'deckCardIndex': 1}"_j);
    const Sprite design = Sprite::named("Backs/1").scaled(10, 14);
    http->answer("b.png", {.picture = design});
    EXPECT_EQ(gs()._myDetail.deckCards[1].usedOn, 1);
    EXPECT_EQ(gs()._myDetail.selectedDeckCard, 1);
    EXPECT_EQ(gs().defaultDeckCard, design);
}

} // namespace
} // namespace zorvat
