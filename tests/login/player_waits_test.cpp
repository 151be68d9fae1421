/*
 * Puts the game into a wait, disturbs it, and checks that the player is never left behind an
 * overlay with nothing to tap. WaitsTest holds the methods that reach each situation, and the rows
 * of playerWaits pair one of them with what must then be seen. A single parameterized test runs
 * the rows. The tests after it follow a few waits further, to their answer, refusal or renewed
 * attempt. Scripted services stand in for the social network, Google and the ads, and stay silent
 * until a test makes them answer.
 */
#include "lobby/alert/alert_ui.h"
#include "lobby/dashboard_ui.h"
#include "login/login_ui.h"
#include "login/pre_loader.h"
#include "platform/ads/ads_manager.h"
#include "support/fake_device.h"
#include "support/game_test.h"
#include "support/scripted_services.h"

// The waits that a press of the player starts, and what is left to tap when they meet a lost link, the back key or
// a refusal.

namespace zorvat {
namespace {

// Declared ahead because PlayerWait points to its methods, while the class itself comes later.
class WaitsTest;

// The two arguments of canTap(): the control, and the screen to look for it on.
struct Place {
    const char* id;
    const char* screen = "";
};

// `reach` brings the game into the situation; the fields after it must hold at both looks that the
// test takes.
struct PlayerWait {
    const char* name;
    void (WaitsTest::*reach)();
    bool busy;
    bool reconnecting;
    std::vector<Place> tappable;

    // The printed name becomes part of the test's name, so it must be unique and hold only
    // letters, digits and underscores.
    friend void PrintTo(const PlayerWait& wait, std::ostream* out) { *out << wait.name; }
};

class WaitsTest : public GameTest {
public:
    WaitsTest() { config.update(R"({'MAGIC_BONUS': [1000], 'anyOneAd': true})"_j); }

    void guestLosesTheLink() { signInAndLoseTheLink("guest"); }
    void socialNetworkSigningInLosesTheLink() { signInAndLoseTheLink("facebook"); }
    void socialNetworkReadingTheProfileLosesTheLink() {
        // Being logged in already skips the sign-in, so the press leads straight to the profile
        // read, which nobody answers here.
        scripted<ScriptedSocialNetwork>().loggedIn = true;
        signInAndLoseTheLink("facebook");
    }
    void googleChoosingLosesTheLink() { signInAndLoseTheLink("google"); }
    void googleChosenLosesTheLink() {
        connect();
        tap("google");
        // With the account chosen, the wait is now for the server's reply, which the check for one
        // "GAME_LOGIN" confirms. In googleChoosingLosesTheLink() the choice itself is still open.
        scripted<ScriptedGoogleAccounts>().finish(
            {.outcome = GoogleAccounts::Result::Outcome::SignedIn, .userId = "g1", .name = "Grace"});
        step(1s);
        ASSERT_EQ(sent("GAME_LOGIN").size(), 1);
        loseTheLink();
    }
    void appleLosesTheLink() {
        connect();
        pressApple();
        step(1s);
        ASSERT_TRUE(busy()) << "the wait has begun";
        loseTheLink();
    }

    void exitAskedAtTheGuestsWait() {
        connect();
        tap("guest");
        askToQuit();
    }
    void exitAskedAtApplesWait() {
        connect();
        pressApple();
        askToQuit();
    }
    /// The alert's "Reconnect", the one request that the login screen waits for besides a login.
    void exitAskedAtAReconnectionsWait() {
        connect();
        loseTheLink();
        stepFrame();
        tap("network");
        step(0.4s);
        tap("reconnect");
        askToQuit();
    }

    void timerBonusRefused() { refuseTheTimerBonus(false); }
    void doubledTimerBonusRefused() { refuseTheTimerBonus(true); }

    static bool busy() { return PreLoader::Inst->node().visible(); }

protected:
    /// The server goes away, and stays away.
    void loseTheLink() {
        // Must come before close(), or a reconnection could succeed and end the situation under
        // test.
        link->serverUp = false;
        link->close();
    }

    void signInAndLoseTheLink(std::string_view button) {
        connect();
        tap(button);
        step(1s);
        // Without this check a press that started no wait would pass as one that ended properly.
        ASSERT_TRUE(busy()) << "the wait has begun";
        loseTheLink();
    }

    /// Its button is in the group that this platform hides.
    static void pressApple() { LoginUI::Inst->OnUIBtnCLick("apple"); }

    static void askToQuit() {
        pressBack();
        step(0.4s);
    }

    void refuseTheTimerBonus(bool doubled) {
        // No seconds remaining makes the bonus zone tappable right after the login.
        logIn({{"remainingTimeSec", 0}, {"collect2xBonusProb", 100}});
        // `ads` keeps hold of the fake, because finishVideo() is called on it further down.
        AdsManager::Inst->_admob_manager = (ads = fake<FakeAdNetwork>()).get();
        tap("bonusZone", "DashboardUI");
        step(1s);
        if (doubled) {
            tap("double");
            ads->finishVideo();
        } else {
            tap("collect");
        }
        // The request does not go with the tap itself, so time has to pass before it can be
        // refused. Doubled or not, exactly one is sent.
        step(3s);
        ASSERT_EQ(sent("collectTimerBonus").size(), 1);
        receiveError("collectTimerBonus", "The bonus zone is not ready yet.");
        step(0.4s);
        // The alert has to be closed first, since the rows expect the bonus zone beneath it to be
        // tappable again.
        tap("close", "AlertUI");
    }

    Ref<FakeAdNetwork> ads;
};

class PlayerWaitsTest : public WaitsTest, public testing::WithParamInterface<PlayerWait> {};

TEST_P(PlayerWaitsTest, LeavesSomethingToTap) {
    const PlayerWait& wait = GetParam();
    (this->*wait.reach)();
    // Twice within the shortest of these waits, the 10 s of an ordinary request or of the social network.
    for (const Seconds later : {1s, 5s}) {
        // The steps add up: the looks are taken 1 s and 6 s after reach() returns.
        step(later);
        EXPECT_EQ(busy(), wait.busy) << later.count() << " s on";
        EXPECT_EQ(sees("Reconnecting"), wait.reconnecting) << later.count() << " s on";
        for (const Place& place : wait.tappable)
            EXPECT_TRUE(canTap(place.id, place.screen)) << place.id << ", " << later.count() << " s on";
    }
}

using T = WaitsTest;
// These lists must stay above playerWaits, whose rows copy them: objects in one file are
// initialized in the order of their definitions.
const std::vector<Place> reconnectionOffered{{"network"}};
const std::vector<Place> exitAnswerable{{"leave"}, {"close", "AlertUI"}};
const std::vector<Place> bonusOffered{{"bonusZone", "DashboardUI"}};

// A lost link ends the busy overlay and shows the indicator in its place. A question about
// quitting leaves the wait running and must be answerable above it; at a reconnection's wait both
// overlays are up. A refused bonus leaves neither.
const PlayerWait playerWaits[] = {
    {"GuestWithTheLinkLost", &T::guestLosesTheLink, false, true, reconnectionOffered},
    {"SocialNetworkSigningInWithTheLinkLost", &T::socialNetworkSigningInLosesTheLink, false, true, reconnectionOffered},
    {"SocialNetworkReadingTheProfileWithTheLinkLost", &T::socialNetworkReadingTheProfileLosesTheLink, false, true,
     reconnectionOffered},
    {"GoogleChoosingWithTheLinkLost", &T::googleChoosingLosesTheLink, false, true, reconnectionOffered},
    {"GoogleChosenWithTheLinkLost", &T::googleChosenLosesTheLink, false, true, reconnectionOffered},
    {"AppleWithTheLinkLost", &T::appleLosesTheLink, false, true, reconnectionOffered},
    {"ExitQuestionAtTheGuestsWait", &T::exitAskedAtTheGuestsWait, true, false, exitAnswerable},
    {"ExitQuestionAtApplesWait", &T::exitAskedAtApplesWait, true, false, exitAnswerable},
    {"ExitQuestionAtAReconnectionsWait", &T::exitAskedAtAReconnectionsWait, true, true, exitAnswerable},
    {"RefusedTimerBonus", &T::timerBonusRefused, false, false, bonusOffered},
    {"RefusedDoubledTimerBonus", &T::doubledTimerBonusRefused, false, false, bonusOffered},
};

INSTANTIATE_TEST_SUITE_P(Login, PlayerWaitsTest, testing::ValuesIn(playerWaits), testing::PrintToStringParamName());

TEST_F(WaitsTest, ASignInsWaitOnALinkThatStaysStillEndsOnlyWithItsAnswer) {
    for (const bool refused : {false, true}) {
        connect();
        tap("guest");
        // Three times the 10 s of an ordinary request, so a sign-in given that limit would fail
        // here.
        step(30s);
        ASSERT_TRUE(busy());
        if (refused) {
            receiveError("GAME_LOGIN", "We could not sign you in.");
            step(0.4s);
            EXPECT_FALSE(busy());
            EXPECT_TRUE(canTap("close", "AlertUI"));
        } else {
            logIn();
            EXPECT_FALSE(busy());
            EXPECT_TRUE(canTap("profile", "DashboardUI"));
            // Logs out again, so that the second round finds the login screen and its guest
            // button.
            LoginUI::showLoginUI();
        }
    }
}

TEST_F(WaitsTest, StayingGoesBackToTheWaitAndLeavesTheOtherQuestionsBehindIt) {
    exitAskedAtTheGuestsWait();
    tap("close", "AlertUI");
    step(0.4s);
    EXPECT_TRUE(busy());
    // Staying closes only the question; the login is still out and its overlay still covers the
    // buttons.
    EXPECT_FALSE(canTap("guest"));

    // The table's question waits for its answer under the overlay, as before.
    AlertUI::Inst->InitTableExitAlert();
    step(0.4s);
    // Unlike the question about quitting, this one lies beneath the busy overlay and can be
    // answered only once the login has ended the wait.
    EXPECT_FALSE(canTap("leave"));

    logIn();
    EXPECT_FALSE(busy());
    EXPECT_TRUE(canTap("leave"));
}

TEST_F(WaitsTest, ARefusedTimerBonusCanBeCollectedAgainAndIsCountedAsBefore) {
    timerBonusRefused();
    step(1s);
    EXPECT_TRUE(sees("Collect Coins"));
    EXPECT_TRUE(DashboardUI::Inst->node().find("glowObj").visible());

    tap("bonusZone", "DashboardUI");
    step(1s);
    tap("collect");
    step(3s);
    // The refused request and the new one.
    EXPECT_EQ(sent("collectTimerBonus").size(), 2);
    // Another request's refusal leaves the collection waiting for its own answer.
    receiveError("buddyList", "Try again.");
    step(1s);
    // If any refusal reopened the zone, the player could collect again while the first request was
    // still unanswered.
    EXPECT_FALSE(canTap("bonusZone", "DashboardUI"));

    // The proper answer brings 90 s remaining, which starts a countdown and keeps the zone shut.
    receive("collectTimerBonus", {{"collectTimerBonusIndex", 0}, {"remainingTimeSec", 90}});
    step(1s);
    EXPECT_FALSE(canTap("bonusZone", "DashboardUI"));
    EXPECT_TRUE(sees("01:28"));
}

TEST_F(WaitsTest, ARefusalAfterALoginLeavesTheCountdownThatTheLoginStarted) {
    logIn({{"remainingTimeSec", 0}});
    tap("bonusZone", "DashboardUI");
    step(1s);
    tap("collect");
    step(3s);
    // This second login arrives while the collection is still unanswered, and its 90 s replace the
    // zero that made the zone tappable.
    logIn({{"remainingTimeSec", 90}});
    // A refusal normally gives the zone back, but this one belongs to the state before the login
    // and must not undo the newer countdown.
    receiveError("collectTimerBonus", "The bonus zone is not ready yet.");
    step(1s);
    EXPECT_FALSE(canTap("bonusZone", "DashboardUI"));
    EXPECT_TRUE(sees("01:27"));
}

} // namespace
} // namespace zorvat
