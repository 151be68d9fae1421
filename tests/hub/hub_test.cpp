/*
 * Runs the game against a recorded link and recorded HTTP, and checks how stored settings, the
 * configuration and server messages end up in the state behind gs(), in Settings and on the
 * screen. Each HubTest brings the game as far as it needs with launch, connect or logIn, then
 * feeds it messages and reads the results. What the start or the configuration reads must be set
 * before that call. The last test needs no game: it compares the routing tables with a written
 * list of events.
 */
#include "hub/dispatch/routes.h"
#include "platform/ads/ads_manager.h"
#include "support/game_test.h"

namespace zorvat {
namespace {

using testing::ElementsAre;

class HubTest : public GameTest {
protected:
    // Turns the returned cards into their names and keeps their order, so a failure shows names
    // instead of pointers.
    static std::vector<std::string> hand(const Json& names) {
        std::vector<std::string> sorted;
        for (const CARD* card : gs().GetSortedJsonArr(names))
            sorted.push_back(card->card_name);
        return sorted;
    }
};

TEST_F(HubTest, FlagsAreReadAtTheStartAndSavedOnPause) {
    Settings::set("vibrate", 0);
    Settings::set("music", 1);
    // 99 is no known session, and the start has to fall back to None.
    Settings::set("session", 99);
    launch();
    EXPECT_TRUE(gs().isSound);
    EXPECT_FALSE(gs().isVibrate);
    EXPECT_FALSE(gs().isMusic);
    EXPECT_EQ(gs().session, GameSession::None);

    gs().isSound = false;
    // Pausing is what stores the flags. The fallback of 1 in the next check differs from the
    // expected 0, so a value that was never written fails it.
    Stage::setPaused(true);
    EXPECT_EQ(Settings::getInt("sound", 1), 0);
    EXPECT_EQ(Settings::getInt("chattoast"), 1);
}

TEST_F(HubTest, TheStartBuildsTheCataloguesAndWritesItsPictures) {
    launch();
    // This one is an ASSERT because the lines below index up to 99, which would run past the end
    // of a shorter list.
    ASSERT_EQ(gs().AvatarVoList.size(), 100);
    EXPECT_EQ(gs().AvatarVoList[99].price, 2980);
    EXPECT_EQ(gs().AvatarVoList[99].ImgSprite.name(), "99");
    EXPECT_EQ(gs().GiftVoList.at(11).price, 1200);
    EXPECT_EQ(gs()._localData.login["guest"], "Guest");
    stepFrame();
    // A missing file is read as empty bytes, which make no picture, so it fails here as well.
    for (const auto& file : {gs().GameIconPath, gs().tempDeckCardPath})
        EXPECT_TRUE(Sprite::fromBytes(Files::read(file).value_or(""))) << file;
}

TEST_F(HubTest, TheConfigurationSetsWagersAndAdPriorities) {
    // The change comes before connect, so that the game meets it when it takes in its
    // configuration.
    config.update("{'PRIVATE_WAGER': [7, 70], 'RA': 1, 'IA': 5}"_j);
    connect();
    EXPECT_THAT(gs()._BetValues, ElementsAre(7, 70));
    EXPECT_EQ(AdsManager::Inst->_rewardPriority, AdsPriority::Orvix);
    EXPECT_EQ(AdsManager::Inst->_interstitialPriority, AdsPriority::Meta);
}

TEST_F(HubTest, AHandComesSortedFromTheTablesOwnDeck) {
    launch();
    // The same names are looked up in two decks: the two-part names belong to the first and the
    // three-part ones to deck 2. Unknown names and the number 4 are left out. Ranks are ordered as
    // numbers, because as text c-10 would come before c-5.
    const Json names = "['c-10', 'k-3-1', 'c-5', 'f-2', 'l-9', 'c-1', 'l-13-0', 'x-1', 4]"_j;
    EXPECT_THAT(hand(names), ElementsAre("l-9", "c-1", "c-5", "c-10", "f-2"));
    gs()._tableInfo.deck = 2;
    EXPECT_THAT(hand(names), ElementsAre("l-13-0", "k-3-1"));
}

TEST_F(HubTest, AnErrorOrAMessageWithoutStatusBecomesAnAlert) {
    logIn();
    receiveError("RJT", "Table is gone");
    step(0.5s);
    EXPECT_TRUE(sees("Table is gone", "AlertUI"));
    EXPECT_FALSE(canTap("freechips", "AlertUI"));

    // The new alert takes the place of the first, and this error brings the freechips button that
    // the other lacked.
    receiveError("buyGift", "Insufficient chips");
    step(0.5s);
    EXPECT_FALSE(sees("Table is gone"));
    EXPECT_TRUE(canTap("freechips", "AlertUI"));

    // With neither status nor message the alert reads Nil and the link stays open, whereas a
    // complete multiLogin reply closes it.
    receiveMessage("{'en': 'multiLogin'}"_j);
    step(0.5s);
    EXPECT_TRUE(sees("Nil", "AlertUI"));
    EXPECT_TRUE(link->open);
}

TEST_F(HubTest, EachLoginReplyReplacesTheListsItCarries) {
    const Json lists = R"({'friends': ['a', 'b'], 'deckCards': [{'img': 'b 0.png'}, null, {'img': 'b1.png'}],
                           'selectedDeckCard': 0, 'avatars': [3, '4', -5, 6.5, 7], 'adV': {'WR': 1}})"_j;
    logIn(lists);
    // The same reply again must replace the lists, not append to them, or the two friends would
    // count as four.
    logIn(lists);
    // This reply names no friends and no cards, so those stay as they were. WR also keeps its
    // earlier 1, while a word for WI gives 50 and a negative request count becomes 0.
    logIn("{'selectedDeckCard': 2, 'adV': {'WI': 'often'}, 'avatars': [3, '4', 7], 'ult': 'FB', "
          "'pendingFRequestCount': -3}"_j);

    const PlayerDetail& me = gs()._myDetail;
    EXPECT_EQ(me.friendsCount, 2);
    EXPECT_EQ(me.pendingFRequestCount, 0);
    EXPECT_EQ(me.deckCards.size(), 2);
    EXPECT_EQ(std::pair(me.adsPanel.WR, me.adsPanel.WI), std::pair(1, 50));
    EXPECT_THAT(gs().PurchasedAvatarList, ElementsAre(3, 7));
    EXPECT_EQ(gs().session, GameSession::Guest);
    // Each of the first two replies asks for card 0. The null card was dropped, which leaves two
    // cards, so index 2 in the third reply is past the end and fetches nothing.
    EXPECT_EQ(http->requestsTo("game.test/b%200.png").size(), 2);
    EXPECT_TRUE(http->requestsTo("b1.png").empty());
}

TEST_F(HubTest, TheLoginReplyStoresTheKindAndCanSwitchAdsOffForGood) {
    logIn("{'ult': 'gmail', 'gid': 'g-1', 'email': 'a@b.test', 'ad': false}"_j);
    EXPECT_EQ(Settings::getInt("session"), 3);
    EXPECT_EQ(Settings::getString("gid"), "g-1");
    EXPECT_EQ(Settings::getString("gemail"), "a@b.test");
    logIn("{'ad': true}"_j);
    // A later reply that allows ads does not undo the stored NO.
    EXPECT_EQ(Settings::getString("ADS"), "NO");
}

TEST_F(HubTest, OnlyTheRejoinReplyEndsAPendingRejoin) {
    // A table id in the login reply makes the game send RJT and wait behind the loader. Replies to
    // other events must not end that wait.
    logIn("{'tbid': 't9'}"_j);
    EXPECT_EQ(lastSent("RJT"), "{'_id': 'me', 'tbid': 't9'}"_j);
    receive("somethingElse");
    EXPECT_TRUE(sees("Loading.", "PreLoader"));
    receive("RJT");
    EXPECT_FALSE(sees("Loading."));
    EXPECT_FALSE(gs().isRejoin);
}

TEST_F(HubTest, ALoginElsewhereReturnsToTheLoginScreenAndSendsNoNewLogin) {
    logIn();
    receive("multiLogin", Json::object(), "Signed in elsewhere");
    // The link closes at once and is open again by the time the login screen is back. The stored
    // session survives, yet no GAME_LOGIN may go out by itself, since it could sign out the other
    // device in turn.
    EXPECT_FALSE(link->open);
    step(10s);
    EXPECT_TRUE(sees("Signed in elsewhere", "AlertUI"));
    EXPECT_EQ(gs().currentState, UIState::Login);
    EXPECT_TRUE(link->open);
    EXPECT_TRUE(sent("GAME_LOGIN").empty());
    EXPECT_EQ(Settings::getInt("session"), 1);
}

TEST(RoutingTable, EveryServerEventHasExactlyOneRow) {
    // Names count letter for letter, so collectTimerBonus and CollectTimerBonus are two events.
    constexpr std::string_view events[] = {
        "GAME_LOGIN",
        "RJT",
        "multiLogin",
        "userLogout",
        "MMOF",
        "GT",
        "JT",
        "RTS",
        "CBV",
        "SDC",
        "UTS",
        "throwCard",
        "handWon",
        "setCards",
        "userWinner",
        "playAgain",
        "leaveTable",
        "leaveRoom",
        "sendMsg",
        "sendCustomMsg",
        "buyGift",
        "buddyListForWatch",
        "inviteFriendsToPlay",
        "inviteWatchingModeUser",
        "addBuddyReq",
        "playingReqForWatchUser",
        "tableList",
        "userProfile",
        "UMP",
        "changeProfile",
        "audioDepositChips",
        "changeDeckCardIndex",
        "unlockDeckCard",
        "buddyList",
        "blockUserList",
        "buddyNotification",
        "searchFriendsList",
        "updateFriendCount",
        "pendingFRequestCount",
        "top50Winners",
        "top50WeeklyWinners",
        "winnerNotification",
        "winnerNotificationList",
        "levelBonus",
        "UC",
        "userReview",
        "collectBonus",
        "collectTimerBonus",
        "CollectTimerBonus",
        "buyChat",
        "buyEmoji",
        "selectedChatPack",
        "selectedEmojiPack",
        "shopList",
        "buyShopItem",
        "mini_wager",
        "mini_play",
        "suggestedTeams",
        "searchTeam",
        "joinTeam",
        "teamInfo",
        "createTeam",
        "editTeam",
        "getCountry",
        "getStates",
        "getCities",
        "onCountryChange",
        "onStateChange",
        "getMyTeam",
        "leaveTeam",
        "getMyTeamforVIP",
        "getTeamGameRooms",
        "pushTeamGameRoom",
        "updateTeamGameRoom",
        "popTeamGameRoom",
        "pullTeamGameRoom",
        "getMyTeamNames",
    };
    // Kept as a list, not a set, so an event with two rows appears twice and fails the match.
    std::vector<std::string_view> rows;
    for (const auto family : {accountRoutes, bonusRoutes, buddyRoutes, lobbyRoutes, noticeRoutes, profileRoutes,
                              roomRoutes, storeRoutes, tableRoutes, teamRoutes}) {
        for (const Route& route : family())
            rows.push_back(route.event);
    }
    // Order does not matter, but each row needs its entry above and each entry its row. A new
    // route therefore has to be added to the list too.
    EXPECT_THAT(rows, testing::UnorderedElementsAreArray(events));
}

} // namespace
} // namespace zorvat
