/*
 * Exercises the lobby screen: what it shows after login, what each button sends, and how chips,
 * countdowns and rewards behave over time. Taps go through the visible screen, while calls on
 * lobby() reach handlers and coroutines directly. Requests, sounds and the player's details are
 * read back from the fixture and the shared game state. Many steps sit just before or just after a
 * deadline, so changing a delay in the lobby means changing the step here too.
 */
#include "lobby/dashboard_ui.h"

#include "rewards/store/store_ui.h"
#include "support/game_test.h"

namespace zorvat {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LobbyTest : public GameTest {
protected:
    static DashboardUI& lobby() { return *DashboardUI::Inst; }
    // Looks in the lobby's node tree, so it also finds a part that is hidden, such as the
    // maintenance text.
    static Node part(std::string_view name) { return lobby().node().find(name); }
    // The amount as drawn, which can lag behind or run ahead of _myDetail.chips while the header
    // counts.
    static std::string headerChips() { return lobby().node().find<Label>("_userChip").text(); }

    /// Any reply takes the busy overlay away.
    void answer() { receive("noted"); }
};

TEST_F(LobbyTest, OpensWithThePlayerAndGivesWayToOtherScreens) {
    connect();
    EXPECT_THAT(texts("DashboardUI"), IsEmpty());

    logIn({{"pendingFRequestCount", 3}});
    EXPECT_EQ(gs().currentState, UIState::Dashboard);
    EXPECT_FALSE(gs().isFromSplash);
    EXPECT_TRUE(sees("Ada"));
    EXPECT_EQ(headerChips(), "5,000");
    EXPECT_EQ(lobby().profilePic->profileSprite(), gs().AvatarList[7]);
    EXPECT_EQ(find("friendRequestCountTxt").value().text, "3");

    GS::OpenScreenUI("PlayUI");
    EXPECT_THAT(texts("DashboardUI"), IsEmpty());

    // Changed while the lobby is away: coming back must read the details again, and a count of
    // zero must hide the badge.
    gs()._myDetail.chips = 70;
    gs()._myDetail.pendingFRequestCount = 0;
    GS::OpenScreenUI("Dashboard");
    EXPECT_EQ(headerChips(), "70");
    EXPECT_FALSE(find("friendRequestCountTxt"));
}

TEST_F(LobbyTest, OptionsThatAreSwitchedOffLeaveNoGap) {
    // Set before the login, so that the lobby is laid out without these buttons from the start.
    config.update({{"deck2Option", false}, {"teamOption", false}});
    logIn();
    for (const char* id : {"twoDecks", "myTeamTables", "myTeam", "teamExplore"})
        EXPECT_FALSE(find(id)) << id;

    const auto middle = [](const char* id) { return find(id).value().rect.center().x(); };
    const double width = Stage::designSize.x;
    EXPECT_NEAR(middle("tableList"), width / 2, 1);
    EXPECT_NEAR(middle("bonus"), width / 2, 1);
    // Two centres that add up to the width mirror each other about the middle, for example 300 and
    // 700 on a width of 1000.
    EXPECT_NEAR(middle("leaderboard") + middle("rate"), width, 2);
}

TEST_F(LobbyTest, ButtonsSendTheirRequestBehindTheBusyOverlay) {
    // Each row holds the button, the event it sends and the exact payload. The table requests are
    // the ones with 'bv', which the checks below rely on.
    const std::tuple<const char*, const char*, Json> cases[] = {
        {"playNow", "selectTableAndJoin", "{'bv': 5, 'ms': 6, 'gameType': 'normal', 'isQuick': 0}"_j},
        {"quickPlay", "selectTableAndJoin", "{'bv': 5, 'ms': 6, 'gameType': 'normal', 'isQuick': 1}"_j},
        {"twoDecks", "selectTableAndJoin", "{'deck': 2, 'bv': 5, 'ms': 6, 'gameType': 'normal', 'isQuick': 0}"_j},
        {"profile", "userProfile", "{'userId': 'me'}"_j},
        {"myTeamTables", "getMyTeam", "{'myTeamTables': true}"_j},
        {"myTeam", "getMyTeam", "{}"_j},
        {"teamExplore", "suggestedTeams", "{}"_j},
        {"leaderboard", "top50Winners", "{}"_j},
        {"bonus", "CollectTimerBonus", "{}"_j},
        {"store", "buyChat", "{}"_j},
        {"buddies", "buddyList", "{}"_j},
    };
    logIn();
    for (const auto& [id, event, data] : cases) {
        SCOPED_TRACE(id);
        forgetSent();
        sounds.clear();
        // Set before every tap, because a table request has to clear it and the other requests
        // have to leave it alone.
        gs().isPrivate = true;
        tap(id);
        EXPECT_THAT(sentNames(), ElementsAre(event));
        EXPECT_EQ(lastSent(event), data);
        EXPECT_EQ(gs().isPrivate, !data.contains("bv"));
        // The two-deck button is the one that stays silent.
        EXPECT_EQ(sounds.size(), data.contains("deck") ? 0 : 1);
        EXPECT_TRUE(sees("Loading"));
        // The busy overlay would otherwise still cover the next button.
        answer();
    }
}

TEST_F(LobbyTest, StoreIsAskedForAgainOnlyAfterAnErrorOrATimeOut) {
    logIn();
    // Calls the handler directly, past the busy overlay, and returns the running total. An
    // unchanged number therefore means the press was ignored.
    const auto requestsAfterPress = [this] {
        lobby().OnDashboardBtnClick("store");
        return sent("buyChat").size();
    };
    EXPECT_EQ(requestsAfterPress(), 1);
    step(6s);
    EXPECT_EQ(requestsAfterPress(), 1);
    receiveError("buddyList", "No buddies today");
    EXPECT_EQ(requestsAfterPress(), 1) << "another request's error";

    // Six seconds in, the store's own error frees the button at once, and the next press starts a
    // second wait.
    receiveError("buyChat", "Try later");
    EXPECT_EQ(requestsAfterPress(), 2);
    // The first request is now 15.9 s old, so its 10 s limit has passed, yet it must not end the
    // second request's wait. That one ends only after 10 s of its own, which the next 0.2 s
    // completes.
    step(9.9s);
    EXPECT_EQ(requestsAfterPress(), 2) << "the first request's time-out is void";
    step(0.2s);
    EXPECT_EQ(requestsAfterPress(), 3);
}

TEST_F(LobbyTest, AnotherRequestsErrorLeavesTheStoreOnItsWay) {
    logIn();
    tap("store");
    receiveError("buddyList", "No buddies today");
    receive("buyChat", Json::array());
    step(0.5s);
    EXPECT_TRUE(StoreUI::Inst);
}

TEST_F(LobbyTest, TableListTakesTheLobbysPlaceAndGivesItBack) {
    logIn();
    // The second round shows that the bars return to their home positions and do not drift with
    // each trip.
    for (int round = 0; round < 2; ++round) {
        tap("tableList");
        step(0.6s);
        for (const char* id : {"playNow", "profile", "store"})
            EXPECT_FALSE(find(id)) << id;
        EXPECT_EQ(find("_userPlayTableChip").value().text, "5,000");
        EXPECT_TRUE(lobby().playTableList.visible());

        tap("closeTableList");
        step(0.6s);
        EXPECT_FALSE(find("closeTableList"));
        EXPECT_TRUE(canTap("playNow"));
        for (const char* bar : {"Header", "Footer"})
            EXPECT_THAT(part(bar).position(), IsNear(part(bar).homePosition()));
    }
}

TEST_F(LobbyTest, ShowsTheDownloadedBackgroundAndTheMaintenanceNotice) {
    config["BACKGROUND_IMG"] = "http://game.test/night.png";
    logIn();
    const Sprite picture = Sprite::named("bot").scaled(4, 4);
    http->answer("night.png", {.picture = picture});
    EXPECT_EQ(lobby().BG.sprite(), picture);

    gs().showMaintenanceNotice("Back soon");
    EXPECT_TRUE(sees("Back soon", "DashboardUI"));
    // An empty notice hides the label.
    gs().showMaintenanceNotice({});
    EXPECT_FALSE(part("maintanaceTxt").visible());
}

TEST_F(LobbyTest, FreeSpinWaitsOutItsCountdown) {
    logIn();
    // 3726 s are 62 minutes and 6 seconds. A second later the text reads 62:05, as minutes are not
    // split into hours.
    lobby().StartCollectChipTimer(3726);
    step(1.05s);
    EXPECT_TRUE(sees("READY IN \n 62:05"));
    tap("bonus");
    EXPECT_THAT(sent("CollectTimerBonus"), IsEmpty());

    // Starting again replaces the running countdown. It shows 00:00 after three seconds and holds
    // that for one more before the spin is free.
    lobby().StartCollectChipTimer(3);
    step(3.05s);
    EXPECT_TRUE(sees("READY IN \n 00:00"));
    EXPECT_FALSE(sees("Free Spin"));
    step(1s);
    EXPECT_FALSE(sees("READY IN"));
    tap("bonus");
    EXPECT_EQ(sent("CollectTimerBonus").size(), 1);
}

TEST_F(LobbyTest, ChipUpdatesCountToTheNewestAmount) {
    logIn();
    receive("UC", {{"chips", 1000}});
    EXPECT_EQ(gs()._myDetail.chips, 1000);
    step(1s);
    // The count takes two seconds, so halfway from 5,000 to 1,000 it stands near 3,000. The stored
    // amount has already changed at once.
    EXPECT_NEAR(parseInt(replaceAll(headerChips(), ",", "")).value(), 3000, 50);
    step(1.1s);
    EXPECT_EQ(headerChips(), "1,000");

    // The largest 64-bit amount must not upset the count up to it or the one back down.
    receive("UC", {{"chips", std::numeric_limits<std::int64_t>::max()}});
    step(2.1s);
    receive("UC", {{"chips", 40}});
    // The amount changes while the header counts towards 40, and the header must end on 35, the
    // newest value.
    gs()._myDetail.chips = 35;
    step(2.1s);
    EXPECT_EQ(headerChips(), "35");
}

TEST_F(LobbyTest, AChipUpdateReachesTheOwnSeat) {
    logIn();
    // The seat belongs to 'me', the logged-in player, which is how the update finds it.
    receive("GT", "{'_id': 't', 'ms': 3, 'pi': [{'_id': 'me', 'si': 1, 'chips': 5000}]}"_j);
    step(2s);
    receive("UC", {{"chips", 4321}});
    EXPECT_TRUE(sees("4,321", "PlayUI"));
}

TEST_F(LobbyTest, FourteenCoinsFlyIntoTheHeaderAsItCountsUp) {
    logIn();
    const Node coins = part("collectParent");
    lobby().PathAnimation(250, lobby()._bonuspath);
    // The coins start one after another: one at once, and all fourteen by 1.9 s.
    EXPECT_EQ(coins.children().size(), 1);
    step(1.9s);
    ASSERT_EQ(coins.children().size(), 14);
    // The first coin must have reached the first child beside the header's amount.
    EXPECT_LT(distance(coins.children().front().worldPosition(),
                       part("_userChip").parent().children().front().worldPosition()),
              10);
    step(1.7s);
    EXPECT_THAT(coins.children(), IsEmpty());
    EXPECT_EQ(headerChips(), "5,250");
    // The animation changes only the drawn amount. The stored one stays as it was.
    EXPECT_EQ(gs()._myDetail.chips, 5000);
}

TEST_F(LobbyTest, FreeChipsAreAnnounced) {
    logIn();
    receive("collectBonus", {{"bonus", 100}});
    step(0.5s);
    EXPECT_TRUE(sees("100 added to your account."));
    EXPECT_THAT(sounds, testing::Contains("chips"));
}

TEST_F(LobbyTest, RewardsAreSentOnceASecondLater) {
    // All five rewards start together, so the check at 0.9 s covers the delay of each, and the
    // total of five shows that none is sent twice.
    logIn();
    lobby().start(lobby().enableChatPack("c1"));
    lobby().start(lobby().enableEmojiPack("e1"));
    lobby().onFreeChipsComplete();
    lobby().start(lobby().UpdateUserProfile("{'index': 'AD-3', 'watchAd': 1}"_j, gs().AdAvatarsVoList[3]));
    // This is 2^24 + 1, the first whole number a 32-bit float cannot hold, so a detour through
    // float would lose the last digit.
    lobby().start(lobby().DoubleDayBonusCollect(16'777'217, "collectTimerBonus"));
    step(0.9s);
    EXPECT_THAT(sentNames(), IsEmpty());
    step(3s);

    EXPECT_EQ(sentNames().size(), 5);
    EXPECT_EQ(lastSent("selectedChatPack"), "{'chatPackId': 'c1'}"_j);
    EXPECT_EQ(lastSent("selectedEmojiPack"), "{'emojiPackId': 'e1'}"_j);
    EXPECT_EQ(lastSent("collectBonus"), "{'bonus': 100}"_j);
    EXPECT_EQ(lastSent("buyAvatar"), "{'index': 'AD-3', 'watchAd': 1}"_j);
    // Compared as text to pin the digits and the whole-number form that go out.
    EXPECT_EQ(toText(lastSent("collectTimerBonus")), R"({"bonus":16777217,"double":1})");
    EXPECT_THAT(sounds, ElementsAre("chips"));

    // The avatar counts as bought and is worn although no reply has come.
    EXPECT_EQ(gs().AdAvatarsVoList[3].state, AvatarStat::Purchased);
    EXPECT_EQ(gs()._myDetail.profilePicUrl, "AD-3");
    EXPECT_EQ(lobby().profilePic->profileSprite(), gs().AdAvatarList[3]);
}

TEST_F(LobbyTest, ARewardIsSentWhileGameTimeIsHeld) {
    logIn();
    // The delay must run on real time, or a game held at scale 0 would never send the reward.
    Clock::setScale(0);
    lobby().start(lobby().enableChatPack("c1"));
    step(1.1s);
    EXPECT_EQ(lastSent("selectedChatPack"), "{'chatPackId': 'c1'}"_j);
}

TEST_F(LobbyTest, ARewardWaitsForTheLinkEvenAwayFromTheLobby) {
    logIn();
    GS::OpenScreenUI("PlayUI");
    // Each pair is a flag and the value that blocks sending. One obstacle is raised at a time, so
    // each must be enough alone.
    const std::pair<bool*, bool> obstacles[] = {
        {&link->open, false}, {&gs().onceTry, true}, {&gs().isReloginCalled, true}};
    for (const auto& [flag, blocking] : obstacles) {
        forgetSent();
        *flag = blocking;
        lobby().start(lobby().UnlockDeckCard(2));
        // Well past the one-second delay, so only the obstacle can be holding the request back. No
        // busy overlay may show meanwhile.
        step(3s);
        EXPECT_THAT(sentNames(), IsEmpty());
        EXPECT_FALSE(sees("Loading"));

        *flag = !blocking;
        // Once the way is clear, the request must go out almost at once and not after another full
        // delay.
        step(0.12s);
        EXPECT_THAT(sent("unlockDeckCard"), ElementsAre(testing::Eq("{'deckCardIndex': 2}"_j)));
        EXPECT_TRUE(sees("Loading"));
        // Removes the overlay, whose "Loading" would fail the next round's check.
        answer();
    }
}

} // namespace
} // namespace zorvat
