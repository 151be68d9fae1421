/*
 * Plays rounds from the server's side and checks what the player sees while waiting, during the
 * countdown, the boot, the deal and the turns, and on leaving. The messages follow the order of a
 * round: GT seats the players, RTS counts down, CBV collects the boot, SDC deals and UTS gives a
 * turn. A later message has to end what an earlier one left running, because the server does not
 * wait for the screen. Checks sit between measured steps, so changing a step can carry it past the
 * moment under test.
 */
#include "support/fake_device.h"
#include "table_fixture.h"

#include <climits>

namespace zorvat {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class TableRoundTest : public TableFixture {};

TEST_F(TableRoundTest, AWaitingTableShowsTheBootAndSearches) {
    sitDown(3);
    EXPECT_EQ(gs().currentState, UIState::Play);
    EXPECT_TRUE(gs().BgSfx.muted());
    EXPECT_EQ(pot(), "100");
    EXPECT_TRUE(sees("Searching for a player.."));
    EXPECT_FALSE(find("private"));
}

TEST_F(TableRoundTest, APrivateTableSharesItsCode) {
    const auto clipboard = fake<FakeClipboard>();
    sitDown(4, "{'_ip': 1, 'privateTableCode': '424242', 'teamId': 't'}"_j);
    EXPECT_TRUE(sees("Use Code, Invite your friends"));
    EXPECT_EQ(sent("disableTeamEventListeners").size(), 1);
    tap("private");
    step(0.6s);
    EXPECT_EQ(clipboard->text, "424242");
    EXPECT_TRUE(sees("code '424242' and come on the game to play a private table on 100 boot amount."));
}

TEST_F(TableRoundTest, TheScoresNeedMoreThanThreeSeats) {
    for (const auto& [seats, toast] : {std::pair{3, true}, {5, false}}) {
        sitDown(seats);
        tap("score");
        step(0.3s);
        EXPECT_EQ(sees("Not enough data to show!"), toast) << seats;
        // Lets the first notice fade, or the five-seat case would still see it.
        step(5s);
    }
}

TEST_F(TableRoundTest, TheCountdownLocksTheBackButtonAndRechecksTheStartRule) {
    sitDown(3);
    receive("RTS", "{'rts': 5}"_j);
    // Each number stands for one second, so 2.5 s into a count from 5 the text says 3. A second
    // later it is at 2 and the back button is locked.
    step(2.5s);
    EXPECT_TRUE(sees("Game Starting in 3 Second"));
    EXPECT_TRUE(canTap("back"));
    step(1s);
    EXPECT_FALSE(canTap("back"));
    // With no message to follow, the count stays at 1 and the back button comes free again.
    step(5s);
    EXPECT_TRUE(sees("Game Starting in 1 Second"));
    EXPECT_TRUE(canTap("back"));

    receive("RTS", "{'rts': 5}"_j);
    // With p2 gone two players are left, one fewer than a single deck needs, so the count gives
    // way to the search.
    receive("leaveTable", "{'uid': 'p2', 'si': 2}"_j);
    step(1.1s);
    EXPECT_FALSE(table().seatAt(2));
    EXPECT_TRUE(sees("Searching for a players."));
}

TEST_F(TableRoundTest, HeldGameTimeHoldsNotTheCountdown) {
    sitDown(4);
    Clock::setScale(0);
    receive("RTS", "{'rts': 5}"_j);
    step(2.5s);
    EXPECT_TRUE(sees("Game Starting in 3 Second"));
}

TEST_F(TableRoundTest, TheBootFliesFromTheSeatsToThePot) {
    sitDown(3);
    receive("RTS", "{'rts': 0}"_j);
    // Seat 2 has nothing to pay with and must stay at 0 rather than fall to -100.
    seat(2)._player.chips = 0;
    // Only 0, '1' and 2 name seats here; 'x' and 9 are passed over. Three boots of 100 make the
    // 300 in the pot, which changes only after the chips have flown.
    receive("CBV", "{'bv': 100, 'cd': 1, 's': [0, 'x', 9, '1', 2]}"_j);
    EXPECT_EQ(seat(1).chipLabel().text(), "900");
    EXPECT_EQ(seat(2)._player.chips, 0);
    step(1.4s);
    EXPECT_EQ(table()._tableAmount, 0);
    step(0.7s);
    EXPECT_EQ(pot(), "300");
}

TEST_F(TableRoundTest, TheBootEndsACountdownThatLagsBehindTheServer) {
    sitDown(3);
    receive("RTS", "{'rts': 9}"_j);
    // The count still has more than 7 s to go when the boot arrives, and its next tick must not
    // write over the new message.
    step(1.5s);
    receive("CBV", "{'bv': 100, 's': [0, 1, 2]}"_j);
    step(1.5s);
    EXPECT_TRUE(sees("Collecting boot amount"));

    receive("SDC", "{'s': [{'si': 0, 'cards': ['k-2', 'l-9']}]}"_j);
    step(1.5s);
    EXPECT_TRUE(sees("Dealing the cards"));

    // Nor does it come back during play.
    receive("UTS", "{'nt': 1, 'turnTime': 10}"_j);
    step(3s);
    EXPECT_FALSE(sees("Game Starting"));
}

TEST_F(TableRoundTest, TheDealEndsWithTheHandFaceUpAndSpread) {
    sitDown(3);
    // Seat 8 does not exist, so its card is skipped and the deal sounds 3 + 2 = 5 times.
    receive("SDC", R"({'s': [{'si': 0, 'cards': ['k-2', 'l-9', 'l-3']}, {'si': 1, 'cards': ['c-2', 'c-3']},
                             {'si': 8, 'cards': ['f-1']}]})"_j);
    EXPECT_FALSE(canTap("back"));
    step(1.45s);
    EXPECT_TRUE(sees("Dealing the cards"));
    EXPECT_FALSE(find("l-3"));
    EXPECT_THAT(table().allOpponentCards, IsEmpty());
    EXPECT_EQ(std::ranges::count(sounds, "deal"), 5);

    step(0.55s);
    EXPECT_THAT(hand(), ElementsAre("l-3", "l-9", "k-2"));
    EXPECT_TRUE(find("l-3"));
    // Three cards at 55 apart lie at -55, 0 and 55. They are not playable until a turn begins.
    EXPECT_EQ(table().UserCards.front()->node().position().x, -55);
    EXPECT_THAT(playable(), IsEmpty());
}

TEST_F(TableRoundTest, TheRingResumesAndClosesInputJustBeforeTheEnd) {
    const auto device = fake<FakeDevice>();
    gs()._config.STT = 10;
    // Of a 10 s turn 4 s are left, so 6 s count as used. The 0.6 s in joinRound make it 6.6, and
    // the ring is 0.66 full.
    joinRound({"l-2", "l-3"}, "{'Timer': 4}"_j);
    EXPECT_EQ(device->vibrations, 1);
    EXPECT_NEAR(seat(0).turnIndicator.fill(), 0.66, 0.01);
    EXPECT_EQ(seat(0).turnIndicator.tint().g, 1);
    // Now 0.5 s remain and the hand can still be played; 0.2 s later it cannot, which leaves a
    // margin of at least 0.3 s before the turn runs out.
    step(2.9s);
    EXPECT_EQ(seat(0).turnIndicator.tint().g, 0);
    EXPECT_EQ(playable().size(), 2);
    step(0.2s);
    EXPECT_THAT(playable(), IsEmpty());

    receive("UTS", "{'nt': 1, 'turnTime': 10}"_j);
    EXPECT_FALSE(seat(0).turnIndicator.active());
    EXPECT_TRUE(seat(1).turnIndicator.active());
    throwFrom(1, "c-4");
    EXPECT_FALSE(seat(1).turnIndicator.active());
}

TEST_F(TableRoundTest, ALatecomerWaitsHalfTransparent) {
    Json data = snapshot(4, "{'tst': 'RoundStarted', 'tos': 1}"_j);
    // Without 's' the player has a seat but no part in the running round; the next countdown takes
    // them in.
    data["pi"][0].erase("s");
    receive("GT", data);
    EXPECT_EQ(seat(0)._userBG.alpha(), 0.5);
    EXPECT_TRUE(sees("Wait for next round to start"));
    receive("RTS", "{'rts': 5}"_j);
    EXPECT_EQ(seat(0)._userBG.alpha(), 1);
    EXPECT_FALSE(sees("Wait for next round to start"));
}

TEST_F(TableRoundTest, LeavingASeatReturnsToTheLobby) {
    sitDown(3);
    tap("back");
    step(0.4s);
    tap("leave");
    EXPECT_EQ(sent("leaveTable").size(), 1);
    receive("leaveTable", "{'uid': 'me', 'chips': 77}"_j, "You were removed from the table");
    step(0.4s);
    EXPECT_EQ(gs().currentState, UIState::Dashboard);
    EXPECT_EQ(gs()._myDetail.chips, 77);
    EXPECT_THAT(texts("PlayUI"), IsEmpty());
    EXPECT_TRUE(sees("You were removed from the table"));
}

TEST_F(TableRoundTest, ARobotTakesASeatOver) {
    sitDown(3);
    // The robot keeps the seat but offers no profile, and the own seat asks for none either, so
    // p2's is the only request.
    receive("leaveTable", "{'uid': 'p1', 'si': 1, 'isComputer': 1, 'username': 'computer'}"_j);
    seat(1).OnProfileViewClick();
    seat(0).OnProfileViewClick();
    tap("profile", "SPlayer");
    EXPECT_THAT(sent("userProfile"), ElementsAre(testing::Eq("{'userId': 'p2'}"_j)));
}

TEST_F(TableRoundTest, ABubbleGoesAtTheFirstMessagesTime) {
    sitDown(3);
    seat(1).openPlayerChatPop("Hello");
    step(3s);
    // The second text takes over the bubble without a new lifetime: it shows 4.4 s after the first
    // message and is gone by 4.8 s.
    seat(1).openPlayerChatPop("Well played");
    step(1.4s);
    EXPECT_TRUE(sees("Well played"));
    step(0.4s);
    EXPECT_FALSE(sees("Well played"));
}

TEST_F(TableRoundTest, NothingOfTheLastTableReachesTheNext) {
    joinRound({"l-2", "l-3"}, "{'tos': 1}"_j);
    receive("RTS", "{'rts': 9}"_j);
    receive("CBV", "{'bv': 500, 's': [0, 1]}"_j);
    throwFrom(1, "c-4");
    receive("handWon");
    throwFrom(1, "c-5");
    receive("setCards", "{'si': 0, 'cards': ['c-5']}"_j);
    // A countdown, boot chips, a sweep and a pick-up are all under way when the next table opens,
    // and each could still change it if it were not stopped.
    step(0.1s);

    sitDown(3);
    step(3s);
    EXPECT_EQ(pot(), "100");
    EXPECT_TRUE(sees("Searching for a player"));
    EXPECT_FALSE(table().node().find("deckCardRef").visible());
    EXPECT_THAT(table().node().find("DeckcardParent").children(), IsEmpty());
    EXPECT_THAT(table().node().find("UserCardParent").children(), IsEmpty());
}

TEST_F(TableRoundTest, StrayAndAbsurdEventsDoNoHarm) {
    const auto barrage = [this](const Json& value) {
        // One message serves all nine events, with the value in each numeric field, as a seat in
        // 's' and as a list of cards. The seats in 'winners' repeat and run past the table.
        Json data = "{'card': 'z-99', 'cards': ['z-1', 7], 'uid': 'nobody', 'tst': 'RoundStarted'}"_j;
        for (const char* key : {"si", "ap", "ms", "rts", "bv", "cd", "nt", "turnTime", "chips"})
            data[key] = value;
        data["s"] = Json::array({0, 1, value, {{"si", value}, {"cards", value}}});
        data["winners"] = Json::array({value, 0, 1, 2, 3, 4, 5, 1});
        for (const char* event : {"JT", "RTS", "CBV", "SDC", "UTS", "throwCard", "handWon", "setCards", "leaveTable"}) {
            receive(event, data);
            step(0.3s);
        }
    };
    // With no table open, these events must not seat a player or play the sound of joining.
    barrage(1);
    EXPECT_EQ(gs().currentState, UIState::Dashboard);
    EXPECT_THAT(table().playersData, IsEmpty());
    EXPECT_THAT(sounds, testing::Not(Contains("join")));

    for (const Json& value :
         {Json(1), Json(INT_MIN), Json(INT_MAX), Json(LLONG_MIN), Json(LLONG_MAX), Json(1e300), Json()}) {
        // Nine players are offered, and six get a place.
        sitDown(9, {{"ms", value}, {"ap", value}, {"pv", value}, {"tst", "RoundStarted"}, {"Timer", value}});
        EXPECT_EQ(table().playersData.size(), 6);
        barrage(value);
    }
    // An ordinary round has to work after all that, with nothing carried over.
    joinRound({"l-2", "l-3"});
    EXPECT_THAT(playable(), ElementsAre("l-2", "l-3"));
}

} // namespace zorvat
