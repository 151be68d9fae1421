/*
 * Checks the result popup: who is listed, which buttons can be tapped, when it closes, and which
 * ads and celebrations go with it. The constructor logs in, puts a fake ad network in place and
 * opens a four-seat table, because a result that comes after leaving the table opens nothing.
 * finish then delivers a result and gives the popup 0.6 s; by default it is a win for the local
 * player, which tests alter through the changes of result. part and rows need an open popup, as
 * they go through WinUI::Inst.
 */
#include "table/result/win_ui.h"

#include "platform/ads/ads_manager.h"
#include "support/fake_device.h"
#include "support/game_test.h"
#include "support/scripted_services.h"
#include "table/play_ui.h"
#include "table/result/winner_player_cell.h"

#include <QQuickItem>

namespace zorvat {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class WinUITest : public GameTest {
protected:
    WinUITest() {
        logIn();
        // The member keeps a reference to the fake, since the manager gets only a plain pointer.
        // The other two networks are emptied so that ads can be counted in one place.
        AdsManager::Inst->_admob_manager = (ads = fake<FakeAdNetwork>()).get();
        AdsManager::Inst->_orvix_manager = AdsManager::Inst->_fb_manager = {};
        receive("GT", snapshot());
        step(2s);
    }

    static Json snapshot(const Json& changes = Json::object()) {
        Json table = R"({'ms': 4, 'ap': 4, 'deck': 1, 'tst': 'restart', 'pi': [
            {'si': 0, '_id': 'me', 's': 'p'}, {'si': 1, '_id': 'a', 's': 'p'},
            {'si': 2, '_id': 'b', 's': 'p'}, {'si': 3, '_id': 'c', 's': 'p'}]})"_j;
        table.update(changes);
        return table;
    }

    /// Seat 2 loses, and the local player at seat 0 comes third.
    static Json result(const Json& changes = Json::object()) {
        // One winner is given as the text '3', and zorvatObj has another picture than seat 2 in
        // 'pi', so a test can tell which of the two is shown.
        Json data = R"({'winners': [1, '3', 0], 'zorvatObj': {'si': 2, 'pp': '7'}, 'pi': [
            {'si': 0, 'name': 'Me', 'pp': '1', 'won': 100, 'chips': 5100, 'w': 1},
            {'si': 1, 'name': 'Ann', 'pp': '2', 'won': 2500, 'w': 1},
            {'si': 2, 'name': 'Bob', 'pp': '3', 'cards': ['k-1']},
            {'si': 3, 'name': 'Cy', 'pp': '4', 'won': 300, 'w': 1}]})"_j;
        // merge_patch replaces arrays whole and drops a key whose change is null, which is how a
        // test removes zorvatObj.
        data.merge_patch(changes);
        return data;
    }

    void finish(const Json& data = result()) {
        receive("userWinner", data);
        step(0.6s);
    }

    static Node part(std::string_view name) { return WinUI::Inst->node().find(name); }
    static std::vector<Ref<WinnerPlayerCell>> rows() { return componentsUnder<WinnerPlayerCell>(part("_parent")); }
    static Sprite loserPicture() { return part("zorvat").find<Picture>("icon").sprite(); }

    static std::vector<std::string> badges() {
        std::vector<std::string> names;
        for (const auto& row : rows())
            names.push_back(row->node().find<Picture>("winnerTag").sprite().name());
        return names;
    }

    static bool ribbonsFly() {
        return std::ranges::any_of(PlayUI::Inst->popups.children(), [](const Node& child) {
            return child.active() && child.item()->objectName() == "ribbons";
        });
    }

    Ref<FakeAdNetwork> ads;
};

TEST_F(WinUITest, TheButtonsComeWhereThePanelRests) {
    // A finger that goes for a button that still moves finds it gone by the time it lifts.
    for (const std::string_view button : {"continue", "exit"}) {
        receive("userWinner", result());
        const std::vector<QPointF> offered = placesOffered(button, "WinUI", 1.5s);
        // Each passes on an empty list and back needs an element, so emptiness is ruled out first.
        ASSERT_THAT(offered, testing::Not(testing::IsEmpty())) << button;
        EXPECT_THAT(offered, testing::Each(IsWithinAPixelOf(offered.back()))) << button;
        // The popup is removed so that the second button is watched through a new entrance.
        WinUI::Inst->destroy();
        stepFrame();
    }
}

TEST_F(WinUITest, AWinListsTheFinishersAndIsCelebrated) {
    finish();
    EXPECT_TRUE(sees("You Won"));
    // Rows follow 'winners', not the order of 'pi': Ann, then Cy, then the local player.
    EXPECT_THAT(texts("WinnerPlayerCell"), ElementsAre("Ann", "2,500", "Cy", "300", "Me", "100"));
    EXPECT_THAT(badges(), ElementsAre("0", "1", "2"));
    EXPECT_EQ(loserPicture(), gs().AvatarList[7]);
    EXPECT_TRUE(sees("5,100", "SPlayer"));
    EXPECT_THAT(sounds, Contains("win"));
    EXPECT_EQ(gs()._myDetail.winCount, 1);
    EXPECT_FALSE(ads->hasBanner);
    EXPECT_TRUE(ribbonsFly());

    receive("RTS", "{'rts': 5}"_j);
    EXPECT_FALSE(WinUI::Inst);
    EXPECT_FALSE(ribbonsFly());
}

TEST_F(WinUITest, OnlyTheFirstWinAsksForARating) {
    ScriptedStore& store = scripted<ScriptedStore>();
    store.ticketRequests.at(0)({.id = "t"});
    finish();
    EXPECT_EQ(store.reviews.size(), 1);

    // Cleared so that its absence after the second win shows that this win set nothing.
    Settings::remove("rate");
    receive("RTS", "{'rts': 5}"_j);
    finish();
    EXPECT_FALSE(Settings::has("rate"));
}

TEST_F(WinUITest, ALossIsNotCelebratedAndAnUnknownSeatLeavesAGapInTheRanks) {
    // Seat 9 is not at the table, so rank 1 has no row and Cy keeps badge 2. The local player
    // loses by missing from 'winners', although 'pi' still gives seat 0 a 'w' of 1.
    finish(result("{'winners': [1, 9, 3]}"_j));
    EXPECT_TRUE(sees("You Lost"));
    EXPECT_THAT(badges(), ElementsAre("0", "2"));
    EXPECT_THAT(sounds, Contains("lose"));
    EXPECT_EQ(gs()._myDetail.winCount, 0);
    EXPECT_FALSE(ribbonsFly());
}

TEST_F(WinUITest, AQuietResultHasNoAdAndNoCelebration) {
    // Both values are at 100, which would bring an ad, and 'adv' 0 has to overrule them. The win
    // is shown but not counted.
    gs()._myDetail.adsPanel.WR = gs()._myDetail.adsPanel.WI = 100;
    finish(result("{'adv': 0}"_j));
    EXPECT_TRUE(sees("You Won"));
    EXPECT_EQ(ads->videos + ads->interstitials, 0);
    EXPECT_EQ(gs()._myDetail.winCount, 0);
    EXPECT_FALSE(ribbonsFly());
}

TEST_F(WinUITest, AnUnnamedLoserIsTheFirstWhoHasCardsOrNeverFinished) {
    // The first player with a hand that is not empty is taken, even one marked 'w'. If nobody
    // holds cards, it is the first without 'w', and failing that the picture for no avatar.
    const std::pair<Json, Sprite> cases[] = {
        {"[{'pp': '1', 'w': 1, 'cards': []}, {'pp': '2', 'w': 1, 'cards': ['k-1']}, {'pp': '3'}]"_j,
         gs().AvatarList[2]},
        {"[{'pp': '1', 'w': 1}, {'pp': '3'}]"_j, gs().AvatarList[3]},
        {"[{'pp': '1', 'w': 1}]"_j, Sprite::named("no-avatar")},
    };
    for (const auto& [seats, picture] : cases) {
        finish(result({{"zorvatObj", nullptr}, {"pi", seats}}));
        EXPECT_EQ(loserPicture(), picture) << seats;
        // These cases do not close their popups, so a new result has to replace the old one rather
        // than stack on it.
        EXPECT_EQ(componentsUnder<WinUI>(WinUI::Inst->node().parent()).size(), 1);
    }
}

TEST_F(WinUITest, TheLastPlayerAtTheTableWinsAndCanOnlyLeave) {
    finish("{'user': {'si': 0, 'name': 'Me', 'won': 400}}"_j);
    // Twice the usual 10 s pass and the popup is still there: no new game is counted down for a
    // player left alone.
    step(20s);
    EXPECT_TRUE(sees("You Won"));
    EXPECT_THAT(texts("WinnerPlayerCell"), ElementsAre("Me", "400"));
    EXPECT_FALSE(sees("New game"));
    EXPECT_FALSE(canTap("continue"));

    tap("exit");
    EXPECT_EQ(lastSent("leaveTable"), Json::object());
    receive("leaveTable", "{'uid': 'me'}"_j);
    receive("userWinner", result());
    EXPECT_FALSE(WinUI::Inst);
}

TEST_F(WinUITest, TheCountdownTakesThePlayAgainButtonAndThenThePopup) {
    finish();
    EXPECT_TRUE(sees("New game starting in 10 seconds."));
    // With the 0.6 s in finish this makes 6.6 s of 10, so the text says 4. A second later the
    // play-again button is gone, and after 10 s the popup closes without sending playAgain.
    step(6s);
    EXPECT_TRUE(sees("New game starting in 4 seconds."));
    EXPECT_TRUE(canTap("continue"));
    step(1s);
    EXPECT_FALSE(canTap("continue"));
    EXPECT_TRUE(canTap("exit"));
    step(2s);
    EXPECT_TRUE(sees("New game starting in 1 seconds."));
    step(1.2s);
    EXPECT_FALSE(WinUI::Inst);
    EXPECT_THAT(sent("playAgain"), IsEmpty());
}

TEST_F(WinUITest, HeldGameTimeHoldsNotTheCountdown) {
    finish();
    // The count runs on real time, so stopping the game clock must not delay it.
    Clock::setScale(0);
    step(6s);
    EXPECT_TRUE(sees("New game starting in 4 seconds."));
}

TEST_F(WinUITest, ASnapshotShowsTheResultForTheTimeThatIsLeft) {
    receive("GT", snapshot({{"tst", "winnerDeclare"}, {"Timer", 6}, {"winniningObj", result()}}));
    step(0.6s);
    EXPECT_TRUE(sees("New game starting in 6 seconds."));

    // No time is left, so the popup from the earlier snapshot has to go and no new one may stay.
    receive("GT", snapshot({{"tst", "winnerDeclare"}, {"Timer", 0}, {"winniningObj", result()}}));
    step(0.6s);
    EXPECT_FALSE(WinUI::Inst);
}

TEST_F(WinUITest, PlayAgainIsSentOnceAndClosesThePopup) {
    finish();
    tap("continue");
    // Both buttons go dead at once, while the popup is still closing, so a second tap can neither
    // repeat the request nor leave the table.
    EXPECT_FALSE(canTap("continue"));
    EXPECT_FALSE(canTap("exit"));
    EXPECT_THAT(sent("playAgain"), ElementsAre(Json::object()));
    step(0.6s);
    EXPECT_FALSE(WinUI::Inst);
}

TEST_F(WinUITest, OtherPlayersChoicesAreMarked) {
    finish();
    // Seat 9 is unknown and marks nobody, while seat 3 marks its row. Seat 2 lost and has no row,
    // so its mark is a separate object.
    receive("playAgain", "{'si': 9}"_j);
    EXPECT_FALSE(sees("Ready"));
    receive("playAgain", "{'si': 3}"_j);
    EXPECT_THAT(texts("WinnerPlayerCell"), ElementsAre("Ann", "2,500", "Cy", "Ready", "300", "Me", "100"));
    EXPECT_FALSE(part("ZorvatWaitingObj").active());

    receive("playAgain", "{'si': 2, 'closeWinnerBox': true}"_j);
    EXPECT_TRUE(part("ZorvatWaitingObj").active());
    EXPECT_THAT(sounds, Contains("play-again"));
    step(0.6s);
    EXPECT_FALSE(WinUI::Inst);
}

TEST_F(WinUITest, AVideoWithoutRewardComesBeforeAnInterstitial) {
    // A video needs WR, ad and a ready network; when one is missing, the interstitial takes its
    // place if WI allows it. ADS set to NO stops both.
    const struct {
        int WR, WI;
        bool ad, ready;
        const char* adsSetting;
        int videos, interstitials;
    } cases[] = {
        {100, 100, true, true, "YES", 1, 0},  {0, 100, true, true, "YES", 0, 1}, {100, 100, false, true, "YES", 0, 1},
        {100, 100, true, false, "YES", 0, 1}, {0, 0, true, true, "YES", 0, 0},   {100, 100, true, true, "NO", 0, 0},
    };
    // Taken by reference because the trace works out the row number from the address of c within
    // cases.
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        PlayerDetail& me = gs()._myDetail;
        std::tie(me.adsPanel.WR, me.adsPanel.WI, me.ad, ads->ready) = std::tie(c.WR, c.WI, c.ad, c.ready);
        Settings::set("ADS", c.adsSetting);
        // The fake lives through all the cases, so its counters start over for each.
        ads->videos = ads->interstitials = 0;
        // Plays the part of a callback left by an earlier rewarded video; finishing the video
        // after a result must not call it.
        AdsManager::Inst->onRewardCompletCallback = [] { ADD_FAILURE() << "An earlier reward was given again"; };

        finish();
        EXPECT_EQ(ads->videos, c.videos);
        EXPECT_EQ(ads->interstitials, c.interstitials);
        if (c.videos > 0)
            ads->finishVideo();
    }
}

} // namespace
} // namespace zorvat
