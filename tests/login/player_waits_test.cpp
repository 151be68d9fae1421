#include "lobby/alert/alert_ui.h"
#include "login/login_ui.h"
#include "login/pre_loader.h"
#include "support/game_test.h"
#include "support/scripted_services.h"

// The waits that a press of the player starts, and what is left to tap when they meet a lost link, or the back key.

namespace zorvat {
namespace {

class WaitsTest;

struct Place {
    const char* id;
    const char* screen = "";
};

struct PlayerWait {
    const char* name;
    void (WaitsTest::*reach)();
    bool busy;
    bool reconnecting;
    std::vector<Place> tappable;

    friend void PrintTo(const PlayerWait& wait, std::ostream* out) { *out << wait.name; }
};

class WaitsTest : public GameTest {
public:
    void guestLosesTheLink() { signInAndLoseTheLink("guest"); }
    void socialNetworkSigningInLosesTheLink() { signInAndLoseTheLink("facebook"); }
    void socialNetworkReadingTheProfileLosesTheLink() {
        scripted<ScriptedSocialNetwork>().loggedIn = true;
        signInAndLoseTheLink("facebook");
    }
    void googleChoosingLosesTheLink() { signInAndLoseTheLink("google"); }
    void googleChosenLosesTheLink() {
        connect();
        tap("google");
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

    static bool busy() { return PreLoader::Inst->node().visible(); }

protected:
    /// The server goes away, and stays away.
    void loseTheLink() {
        link->serverUp = false;
        link->close();
    }

    void signInAndLoseTheLink(std::string_view button) {
        connect();
        tap(button);
        step(1s);
        ASSERT_TRUE(busy()) << "the wait has begun";
        loseTheLink();
    }

    /// Its button is in the group that this platform hides.
    static void pressApple() { LoginUI::Inst->OnUIBtnCLick("apple"); }

    static void askToQuit() {
        pressBack();
        step(0.4s);
    }
};

class PlayerWaitsTest : public WaitsTest, public testing::WithParamInterface<PlayerWait> {};

TEST_P(PlayerWaitsTest, LeavesSomethingToTap) {
    const PlayerWait& wait = GetParam();
    (this->*wait.reach)();
    // Twice within the shortest of these waits, the 10 s of an ordinary request or of the social network.
    for (const Seconds later : {1s, 5s}) {
        step(later);
        EXPECT_EQ(busy(), wait.busy) << later.count() << " s on";
        EXPECT_EQ(sees("Reconnecting"), wait.reconnecting) << later.count() << " s on";
        for (const Place& place : wait.tappable)
            EXPECT_TRUE(canTap(place.id, place.screen)) << place.id << ", " << later.count() << " s on";
    }
}

using T = WaitsTest;
const std::vector<Place> reconnectionOffered{{"network"}};
const std::vector<Place> exitAnswerable{{"leave"}, {"close", "AlertUI"}};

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
};

INSTANTIATE_TEST_SUITE_P(Login, PlayerWaitsTest, testing::ValuesIn(playerWaits), testing::PrintToStringParamName());

TEST_F(WaitsTest, ASignInsWaitOnALinkThatStaysStillEndsOnlyWithItsAnswer) {
    for (const bool refused : {false, true}) {
        connect();
        tap("guest");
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
            LoginUI::showLoginUI();
        }
    }
}

TEST_F(WaitsTest, StayingGoesBackToTheWaitAndLeavesTheOtherQuestionsBehindIt) {
    exitAskedAtTheGuestsWait();
    tap("close", "AlertUI");
    step(0.4s);
    EXPECT_TRUE(busy());
    EXPECT_FALSE(canTap("guest"));

    // The table's question waits for its answer under the overlay, as before.
    AlertUI::Inst->InitTableExitAlert();
    step(0.4s);
    EXPECT_FALSE(canTap("leave"));

    logIn();
    EXPECT_FALSE(busy());
    EXPECT_TRUE(canTap("leave"));
}

} // namespace
} // namespace zorvat
