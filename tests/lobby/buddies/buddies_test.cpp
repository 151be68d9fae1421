/*
 * Checks the buddies popup and the request and invitation popups by playing the server: a tap
 * sends a request, receive() delivers the reply, and a step lets the screen settle. BuddiesTest
 * starts with the popup open on a list holding Bob, while BuddyRequestTest starts in the lobby.
 * The server's events also change the friend and pending counts in the shared game state, which
 * the tests read back.
 */
#include "lobby/buddies/buddies_ui.h"
#include "lobby/buddies/buddy_req_cell.h"
#include "lobby/dashboard_ui.h"
#include "platform/ads/ads_manager.h"
#include "support/fake_device.h"
#include "support/game_test.h"
#include "support/scripted_services.h"

namespace zorvat {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class BuddiesTest : public GameTest {
protected:
    void SetUp() override {
        logIn();
        tap("buddies");
        receive("buddyList", bob);
        step(0.5s);
        // Drops the requests made by logging in and opening the popup, so a test sees only its
        // own.
        forgetSent();
    }

    // Collects the actions of the visible row buttons in the order the probe reports them. These
    // are action names such as "remove", while a tap may use an object name such as "removeObj".
    static std::vector<std::string> rowButtons() {
        std::vector<std::string> actions;
        for (const Seen& seen : Probe::look()) {
            if (seen.cell == "BuddieCell" && !seen.action.empty())
                actions.push_back(seen.action);
        }
        return actions;
    }

    // The tap sends the tab's own request and receive() plays the answer to it, so both show up in
    // a test that checks the sent names.
    void showList(std::string_view tab, std::string_view event, const Json& entries) {
        tap(tab, "BuddiesUI");
        receive(event, entries);
        step(0.5s);
    }

    // The markup in the name must appear literally. '_id' and 's' are what later requests have to
    // carry back.
    const Json bob = "[{'_id': 'b', 'userName': '<b>Bob</b>', 'chips': 12000, 's': 'mark'}]"_j;
};

TEST_F(BuddiesTest, RemovingOrBlockingReloadsTheList) {
    EXPECT_TRUE(sees("<b>Bob</b>") && sees("12,000") && sees("Offline"));
    for (const auto& [button, request] : {std::pair{"removeObj", "removeBuddy"}, {"blockObj", "blockUser"}}) {
        forgetSent();
        tap(button);
        // The two short steps pin the order: after 0.2 s only the action itself has gone out, and
        // by 0.4 s the reload has followed.
        step(0.2s);
        EXPECT_THAT(sentNames(), ElementsAre(request));
        EXPECT_EQ(lastSent(request), "{'BuId': 'b'}"_j);
        step(0.2s);
        EXPECT_THAT(sentNames(), ElementsAre(request, "buddyList"));
        // Answers the reload, so the second button is tried on a fresh list that has Bob in it.
        receive("buddyList", bob);
        step(0.5s);
    }
    receive("buddyList", Json::array());
    EXPECT_TRUE(sees("Oops! Looks like you do not have any friends yet!"));
}

TEST_F(BuddiesTest, EachSubTabHasItsOwnButtons) {
    EXPECT_THAT(rowButtons(), ElementsAre("block", "remove"));
    showList("Blocked", "blockUserList", bob);
    EXPECT_THAT(rowButtons(), ElementsAre("unblock"));
    showList("Requests", "buddyNotification", bob);
    EXPECT_THAT(rowButtons(), ElementsAre("reject", "accept"));

    tap("accept");
    step(1s);
    // The first two names come from the tab taps in showList(). Accepting adds one request and,
    // even after a second, no reload.
    EXPECT_THAT(sentNames(), ElementsAre("blockUserList", "buddyNotification", "handelBuddyReq"));
    EXPECT_EQ(lastSent("handelBuddyReq"), "{'accepted': 1, 's': 'mark', '_id': 'b'}"_j);
    EXPECT_TRUE(sees("Great! You do not have any pending requests."));
}

TEST_F(BuddiesTest, ALateReplyIsNeverDrawnAsAnotherList) {
    showList("Requests", "buddyNotification", Json::array());
    // The Requests tab is open and empty, so a late reply for either other tab must not put its
    // rows there.
    receive("blockUserList", bob);
    receive("buddyList", bob);
    EXPECT_THAT(rowButtons(), IsEmpty());

    // With the popup gone, a late list of requests must not open it, whereas the blocked list
    // does, and with that tab's own button.
    BuddiesUI::Inst->destroy();
    receive("buddyNotification", bob);
    EXPECT_FALSE(BuddiesUI::Inst);
    receive("blockUserList", bob);
    step(0.5s);
    EXPECT_THAT(rowButtons(), ElementsAre("unblock"));
}

TEST_F(BuddiesTest, SearchLeadsToAProfile) {
    tap("addfriends");
    // A search of blanks alone is not sent. The next one goes out with its outer blanks kept, so
    // exactly one request is expected.
    typeInto("friendNameTxt", "  ");
    tap("search");
    typeInto("friendNameTxt", " bo ");
    tap("search");
    EXPECT_THAT(sent("searchFriends"), ElementsAre("{'search': ' bo '}"_j));
    receive("searchFriendsList", Json::array());
    EXPECT_TRUE(sees("No player"));
    receive("searchFriendsList", bob);
    step(0.5s);
    EXPECT_FALSE(sees("No player"));

    Probe::type("b");
    tap("viewProfile");
    EXPECT_EQ(lastSent("userProfile"), "{'userId': 'b'}"_j);
    // The profile request gets no reply here, so time has to pass before the popup is used again.
    step(11s);
    tap("clear");
    EXPECT_FALSE(find("viewProfile") || find("clear"));
}

TEST_F(BuddiesTest, OutsidersAreInvitedByTheLoginKind) {
    tap("addfriends");
    // The login kind picks the way out: this session hands the text to the social network, while a
    // guest sees the share text inside the game.
    gs().session = GameSession::fb;
    tap("inviteFriend");
    EXPECT_THAT(scripted<ScriptedSocialNetwork>().calls, Contains(testing::HasSubstr("play zorvat")));
    EXPECT_FALSE(sees(deployment._shareTxt));

    gs().session = GameSession::Guest;
    tap("inviteFriend");
    step(0.5s);
    EXPECT_TRUE(sees(deployment._shareTxt));
}

TEST_F(BuddiesTest, ClosingMayShowAnAd) {
    const Ref<FakeAdNetwork> ads = fake<FakeAdNetwork>();
    AdsManager::Inst->_admob_manager = ads.get();
    gs()._myDetail.adsPanel.buddies = 100;
    tap("close");
    step(0.5s);
    EXPECT_FALSE(BuddiesUI::Inst);
    // Either ad unit may serve the interstitial, so the sum is checked: one ad in all.
    EXPECT_EQ(ads->interstitials + ads->secondUnitInterstitials, 1);
}

class BuddyRequestTest : public GameTest {
protected:
    void SetUp() override { logIn(); }

    static int pending() { return gs()._myDetail.pendingFRequestCount; }

    // The unclosed tag must be shown as typed and not swallow the rest of the sentence.
    const Json request = "{'_id': 'b', 'userName': '<i>Bob', 's': 'mark'}"_j;
    const Json invitation = "{'type': 'PLAY_INVITATION', 'senderUser': 'Bob', 'tableId': 't', 'bootAmount': 5000}"_j;
};

TEST_F(BuddyRequestTest, OneIsShownAndTheRestAreCounted) {
    for (int i = 0; i < 3; ++i)
        receive("addBuddyReq", request);
    step(0.5s);
    EXPECT_TRUE(sees("<i>Bob send you friend request."));
    // Three requests came in: one is on screen and the other two are counted.
    EXPECT_EQ(find("friendRequestCountTxt").value().text, "2");
    EXPECT_THAT(sounds, Contains("request").Times(2));

    Probe::tap(find("acceptbuddyreq").value().at, 2);
    step(0.5s);
    EXPECT_THAT(sent("handelBuddyReq"), ElementsAre("{'accepted': 1, 's': 'mark', '_id': 'b'}"_j));
    // The count rises on accepting, without waiting for an updateFriendCount event.
    EXPECT_EQ(gs()._myDetail.friendsCount, 1);
    EXPECT_FALSE(BuddyReqCell::Inst);
}

TEST_F(BuddyRequestTest, TheCountFollowsTheServerAndStaysAboveZero) {
    receive("updateFriendCount", "{'friendCount': 4, 'newFriendId': 'b'}"_j);
    EXPECT_EQ(gs()._myDetail.friendsCount, 4);
    EXPECT_THAT(gs()._myDetail.myFriends, ElementsAre("b"));

    // During play a request opens no popup and only raises the pending count.
    gs().currentState = UIState::Play;
    receive("addBuddyReq", request);
    EXPECT_FALSE(BuddyReqCell::Inst);
    EXPECT_EQ(pending(), 1);
    // The event comes without data and must bring the count from 1 down to 0.
    receive("pendingFRequestCount");
    EXPECT_EQ(pending(), 0);
}

TEST_F(BuddyRequestTest, OnlyAnAcceptedInvitationIsAnswered) {
    forgetSent();
    receive("inviteWatchingModeUser", invitation);
    step(0.5s);
    EXPECT_TRUE(sees("Bob send you playing request, Do you want to play now?"));
    EXPECT_EQ(find("bootAmountTxt").value().text, "5,000");
    tap("declineinvitereq");
    step(0.5s);
    EXPECT_THAT(sentNames(), IsEmpty());

    // The same invitation, now taken from the stored notification instead of a server event, must
    // open the same popup.
    gs().notificationData = invitation;
    DashboardUI::checkNotificationData();
    step(0.5s);
    tap("acceptinvitereq0");
    // The answer renames the fields: 'senderUser' goes back as 'userName' and 'tableId' as 'tbid'.
    EXPECT_THAT(sent("acceptWatchingModeReq"), ElementsAre("{'userName': 'Bob', 'tbid': 't'}"_j));
}

} // namespace
} // namespace zorvat
