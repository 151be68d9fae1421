/*
 * Takes both social sign-ins through success, failure, cancelling and logging out, using scripted
 * services in place of the real ones. A tap or a stored session starts an attempt, the test
 * answers the callback that the service was given, and the login request shows which profile
 * fields came through. The session number and the profile are kept in the settings, which is how a
 * later start knows to resume a login.
 */
#include "login/login_ui.h"
#include "login/pre_loader.h"
#include "platform/sign_in/facebook_login_manager.h"
#include "platform/sign_in/google_login_manager.h"
#include "support/game_test.h"
#include "support/off_thread.h"
#include "support/scripted_services.h"

namespace zorvat {
namespace {

using Reply = SocialNetwork::Reply;
using Result = GoogleAccounts::Result;

class SignInTest : public GameTest {
protected:
    ScriptedSocialNetwork& social = scripted<ScriptedSocialNetwork>();
    ScriptedGoogleAccounts& google = scripted<ScriptedGoogleAccounts>();
};

TEST_F(SignInTest, ASocialSignInStoresTheProfileAndLogsInAndALogoutEndsIt) {
    connect();
    tap("facebook");
    // The finish callback carries no result, so the flag has to be set first; finishing without it
    // counts as cancelled.
    social.loggedIn = true;
    answerOffThread(social.finish);
    answerOffThread(social.reply, Reply{R"({"id": 42, "name": "\"Ada\"", "picture": {"data": {"url": "http://p"}}})"});

    const Json request = lastSent("GAME_LOGIN");
    // The numeric id 42 is sent as text, the quotation marks around the name are gone, and the
    // missing address becomes an empty string.
    EXPECT_EQ(Json::array({request["fid"], request["un"], request["ue"]}), "['42', 'Ada', '']"_j);
    EXPECT_EQ(Settings::getString("_fpp"), "http://p");

    logIn("{'ult': 'fb'}"_j);
    LoginUI::showLoginUI();
    EXPECT_FALSE(social.loggedIn);
}

TEST_F(SignInTest, AStoredSocialLoginReadsTheProfileAgainAndStopsAtABadOne) {
    Settings::set("session", static_cast<int>(GameSession::fb));
    social.loggedIn = true;
    connect();
    EXPECT_THAT(social.calls, testing::ElementsAre(testing::StartsWith("me?fields=")));

    // None of these has both an id and a name, so none may store a name or send a login.
    for (const char* text : {"", "[1]", R"({"id": "1"})", R"({"name": "Ada"})"})
        answerOffThread(social.reply, Reply{text});
    EXPECT_THAT(sentNames(), testing::IsEmpty());
    EXPECT_FALSE(Settings::has("_un"));
}

TEST_F(SignInTest, ACancelledSocialSignInEndsOnTheLoginScreen) {
    Settings::set("session", static_cast<int>(GameSession::fb));
    connect();
    answerOffThread(social.finish);
    step(0.3s);
    EXPECT_TRUE(sees("User cancel facebook login."));
    EXPECT_TRUE(canTap("guest"));
    EXPECT_EQ(Settings::getInt("session"), 0);
}

TEST_F(SignInTest, OnlyAnInvitationLinkCountsAsOneAndOnlyAFinishedShareReachesTheServer) {
    connect();
    social.initialized = true;
    answerOffThread(social.finish);
    // The words request_ids count as an invitation when they are a query parameter, as in the last
    // address, and not as the host in the second.
    for (const char* address : {"", "app://request_ids/?ref=1", "app://open?request_ids=7"})
        answerOffThread(social.giveLink, std::string(address));
    EXPECT_THAT(social.events, testing::ElementsAre("isDeeped"));

    FacebookLoginManager::Inst->Share();
    for (const Reply& reply : {Reply{}, Reply{"{}", "error"}, Reply{"{}", "", true}, Reply{"{}"}})
        answerOffThread(social.reply, reply);
    EXPECT_THAT(sentNames(), testing::ElementsAre("CFSB"));
}

TEST_F(SignInTest, GameTimeStandsStillWhileTheSocialNetworkCoversTheGame) {
    connect();
    tap("facebook");
    answerOffThread(social.cover, true);
    // The 15 covered seconds do not count. After the cover goes, the overlay outlasts 9 seconds
    // and is gone at 10.5.
    step(15s);
    EXPECT_TRUE(PreLoader::Inst->node().visible()) << "the busy overlay's wait ran on";

    answerOffThread(social.cover, false);
    step(9s);
    EXPECT_TRUE(PreLoader::Inst->node().visible());
    step(1.5s);
    EXPECT_FALSE(PreLoader::Inst->node().visible());
}

TEST_F(SignInTest, AGoogleSignInThatFailsOrIsCancelledFreesTheScreen) {
    using enum Result::Outcome;
    connect();
    const std::pair<Result, const char*> cases[] = {
        {{.outcome = Cancelled}, "Canceled"},
        {{.outcome = Failed, .errorCode = "Network", .errorText = "down"}, "Got Error: Network down"},
        {{.outcome = Failed, .errorText = "odd"}, "Got Unexpected Exception?!?odd"},
    };
    for (const auto& [result, status] : cases) {
        // From the second case on, this tap also proves that the last failure freed the screen,
        // since the button is blocked during an attempt.
        tap("google");
        EXPECT_FALSE(canTap("google"));
        answerOffThread(google.finish, result);
        EXPECT_TRUE(logged(status));
    }
    EXPECT_THAT(sentNames(), testing::IsEmpty());
    EXPECT_EQ(std::ranges::count(Log::recent().back().text, '\n'), 5);
}

TEST_F(SignInTest, GoogleSignsOutOnlyAfterASignInOfThisRun) {
    logIn("{'ult': 'gmail'}"_j);
    LoginUI::showLoginUI();
    EXPECT_EQ(google.signOuts, 0);

    GoogleLoginManager::Inst->OnSignIn();
    // Joining a plain thread ends the callback without running the game's loop, so the next check
    // can see that the profile is not stored from the foreign thread. waitFor then lets the game
    // catch up.
    std::thread(google.finish, Result{Result::Outcome::SignedIn, "g7", "Ada", "ada@a.test"}).join();
    EXPECT_FALSE(Settings::getString("gid") == "g7");
    ASSERT_TRUE(waitFor([&] { return !sent("GAME_LOGIN").empty(); }));
    const Json request = lastSent("GAME_LOGIN");
    EXPECT_EQ(Json::array({request["gid"], request["un"], request["ue"], request["pp"]}),
              "['g7', 'Ada', 'ada@a.test', '']"_j);

    logIn("{'ult': 'gmail'}"_j);
    LoginUI::showLoginUI();
    EXPECT_EQ(google.signOuts, 1);
}

} // namespace
} // namespace zorvat
