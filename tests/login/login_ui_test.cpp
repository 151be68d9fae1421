/*
 * Drives the login screen as a player would and checks which "GAME_LOGIN" goes to the scripted
 * server and what the screen shows afterwards. A login starts from a button, from a direct call of
 * a LoginUI function, or from the kind stored under "session", which needs no press. The tests
 * then answer it, refuse it or leave it open. Settings and gs() carry state into a login, so a
 * test fills them before the step that reads them.
 */
#include "login/login_ui.h"

#include "device/device_info.h"
#include "support/game_test.h"

namespace zorvat {
namespace {

using LoginTest = GameTest;

TEST_F(LoginTest, FirstStartShowsTheAndroidButtonsAndSendsNothing) {
    launch();
    EXPECT_FALSE(canTap("guest"));

    connect();
    EXPECT_EQ(gs().currentState, UIState::Login);
    EXPECT_TRUE(gs().isFromSplash);
    EXPECT_TRUE(canTap("guest") && canTap("facebook") && canTap("google"));
    EXPECT_FALSE(find("apple"));
    EXPECT_THAT(sentNames(), testing::IsEmpty());
}

TEST_F(LoginTest, GuestButtonWaitsForTheReplyHoweverLongItTakes) {
    connect();
    tap("guest");
    EXPECT_THAT(sounds, testing::ElementsAre("click"));
    EXPECT_EQ(lastSent("GAME_LOGIN")["ult"], "guest");

    // Nothing but the reply ends this wait while the link stays open, so 30 s later the overlay is
    // still up.
    step(30s);
    EXPECT_TRUE(sees("Loading."));

    logIn();
    EXPECT_THAT(texts("PreLoader"), testing::IsEmpty());
    EXPECT_THAT(texts("LoginUI"), testing::IsEmpty());
}

TEST_F(LoginTest, EachKindSendsItsStoredIdentityInOrder) {
    // Each key stores its own name in brackets, so a field filled from the wrong key shows in the
    // comparison: 'un' is '<_un>' for Facebook but '<gun>' for Google.
    for (const char* key : {"_un", "_email", "_fid", "gid", "gun", "gemail", "gpp", "apple_id", "apple_un"})
        Settings::set(key, fmt::format("<{}>", key));
    Settings::set("firebase_token", "push-token");
    connect();

    const std::pair<void (*)(), Json> cases[] = {
        {LoginUI::GuestLogin, "{'un': 'Guest', 'ue': 'EN', 'ult': 'guest'}"_j},
        {LoginUI::FacebookLogin, "{'un': '<_un>', 'ue': '<_email>', 'fid': '<_fid>', 'ult': 'fb'}"_j},
        {LoginUI::GoogleLogin, "{'gid': '<gid>', 'un': '<gun>', 'ue': '<gemail>', 'pp': '<gpp>', 'ult': 'gmail'}"_j},
        {LoginUI::AppleLogin, "{'aid': '<apple_id>', 'un': '<apple_un>', 'ue': '', 'ult': 'apple'}"_j},
    };
    for (auto [login, expected] : cases) {
        // The fields from here on are the same for all four kinds. The whole object is compared,
        // so an extra field fails as well as a missing one.
        expected["det"] = "Android";
        for (const char* key : {"DeviceId", "SerialNumber"})
            expected[key] = DeviceInfo::Inst->uniqueId();
        expected.update("{'av': '1.0', 'iv': '1.0', 'firebaseTokenId': 'push-token'}"_j);
        login();
        EXPECT_EQ(lastSent("GAME_LOGIN"), expected);
    }
}

TEST_F(LoginTest, StoredKindLogsInBehindTheSplash) {
    // Must be stored before connect(), which leads to the login without any tap.
    Settings::set("session", static_cast<int>(GameSession::gmail));
    connect();
    ASSERT_EQ(sent("GAME_LOGIN").size(), 1);
    EXPECT_EQ(lastSent("GAME_LOGIN")["ult"], "gmail");
    EXPECT_TRUE(LoginUI::Inst->splashUI.visible());

    logIn();
    EXPECT_FALSE(LoginUI::Inst->splashUI.visible());
}

TEST_F(LoginTest, ARefusedStoredLoginLeavesTheSplashForTheLoginScreen) {
    Settings::set("session", static_cast<int>(GameSession::Guest));
    connect();
    receiveError("GAME_LOGIN", "We could not sign you in.");
    step(0.4s);
    // The splash has to be gone while the alert is still waiting to be closed, or the player would
    // be left without buttons.
    EXPECT_FALSE(LoginUI::Inst->splashUI.visible());
    tap("close");
    step(0.4s);
    EXPECT_TRUE(canTap("guest"));
}

TEST_F(LoginTest, OnlyAnInvitationRidesOnTheLoginAndOnlyOnce) {
    connect();
    const Json invitation = "{'type': 'PLAY_INVITATION', 'tbid': 't1'}"_j;
    gs().notificationData = invitation;
    LoginUI::GuestLogin();
    EXPECT_EQ(lastSent("GAME_LOGIN")["notificationData"], invitation);
    // Sending takes the invitation out of the shared state, so a later login cannot repeat it. A
    // notification of another type is neither sent nor cleared.
    EXPECT_FALSE(gs().notificationData);

    gs().notificationData = "{'type': 'FRIEND_REQUEST_SESSION'}"_j;
    LoginUI::GuestLogin();
    EXPECT_FALSE(lastSent("GAME_LOGIN").contains("notificationData"));
    EXPECT_TRUE(gs().notificationData);
}

TEST_F(LoginTest, LogoutForgetsTheKindButKeepsTheIds) {
    logIn("{'ult': 'gmail', 'gid': 'g1'}"_j);
    gs().notificationData = Json::object();
    LoginUI::showLoginUI();

    EXPECT_TRUE(canTap("guest"));
    EXPECT_EQ(gs().session, GameSession::None);
    // The default of -1 tells a stored 0 from a key that was deleted.
    EXPECT_EQ(Settings::getInt("session", -1), 0);
    EXPECT_EQ(Settings::getString("gid"), "g1");
    EXPECT_FALSE(gs().notificationData);
}

TEST_F(LoginTest, LoginPressedOnADeadLinkIsReleasedWhenTheLinkReturns) {
    connect();
    link->open = false;
    tap("guest");
    step(0.5s);
    EXPECT_TRUE(sees("Loading."));

    step(5s);
    EXPECT_FALSE(sees("Loading."));
    // The press is dropped with the dead link, not kept for later: the returning link sends no
    // login, and the player has to tap again.
    EXPECT_THAT(sent("GAME_LOGIN"), testing::IsEmpty());
    tap("guest");
    EXPECT_EQ(sent("GAME_LOGIN").size(), 1);
}

TEST_F(LoginTest, BackKeyAsksToQuitOnTheLoginScreenOnly) {
    launch();
    pressBack();
    step(0.4s);
    // Before the connection the same key press asks nothing.
    EXPECT_FALSE(sees("quit the game"));

    connect();
    pressBack();
    step(0.4s);
    EXPECT_TRUE(sees("Are you sure?\nYou want to quit the game!"));
}

} // namespace
} // namespace zorvat
