/*
 * Follows the cloud service from its start to the three things it feeds: the token sent with a
 * login, the logged events and the push payloads. The scripted service holds a callback for each,
 * and the tests answer them through answerOffThread. startService must come first, because the
 * token and push callbacks are set once the service has reported that it is ready. Events also
 * depend on the chosen server, so useLiveServer goes before the launch.
 */
#include "platform/firebase_manager.h"

#include "login/login_ui.h"
#include "support/fake_device.h"
#include "support/game_test.h"
#include "support/off_thread.h"
#include "support/scripted_services.h"

namespace zorvat {
namespace {

using Fields = CloudService::Fields;

class FirebaseTest : public GameTest {
protected:
    void useLiveServer() {
        deployment._server_urls.push_back(deployment.serverUrl());
        deployment._server = ChooseSERVER::Live;
    }

    // Without an argument the service reports no problem; any text stands for a missing
    // dependency.
    void startService(const std::string& problem = {}) {
        connect();
        answerOffThread(cloud.prepared, problem);
    }

    void push(const std::string& payload) { answerOffThread(cloud.push, Fields{{"notificationData", payload}}); }

    ScriptedCloud& cloud = scripted<ScriptedCloud>();
};

TEST_F(FirebaseTest, TheNewestTokenGoesToTheServerAndNeverIntoTheLog) {
    deployment.isDebugLog = true;
    startService();
    LoginUI::GuestLogin();
    // A login does not wait for the token: it sends a placeholder, and the token follows in its
    // own message when it arrives.
    EXPECT_EQ(lastSent("GAME_LOGIN")["firebaseTokenId"], "empty_token");

    answerOffThread(cloud.giveToken, std::optional<std::string>("first-secret"));
    EXPECT_EQ(lastSent("saveFirebaseTokenId"), "{'firebaseTokenId': 'first-secret'}"_j);

    answerOffThread(cloud.changeToken, std::string("second-secret"));
    LoginUI::GuestLogin();
    EXPECT_EQ(lastSent("GAME_LOGIN")["firebaseTokenId"], "second-secret");
    EXPECT_EQ(Settings::getString("firebase_token"), "second-secret");
    EXPECT_TRUE(logged("GET TOKEN ASYNC RESULT ***"));
    // Both tokens end in the same text, so one search covers them even with debug logging on.
    EXPECT_FALSE(logged("-secret"));
}

TEST_F(FirebaseTest, EventsAreLoggedOnTheLiveServerOnceReadyAndWhileOnline) {
    useLiveServer();
    launch();
    // The service is not ready yet, so this event is dropped, not kept for later.
    GS::CustomeEvents("early");
    startService();
    GS::CustomeEvents("plain");
    GS::CustomeEvents("normal", {{"bootvalue", 50}});
    fake<FakeDevice>()->online = false;
    FirebaseManager::Inst->CustomeEvents("offline", {});

    // An event's values travel as JSON text in a single "data" field; one without values has no
    // field.
    EXPECT_EQ(cloud.events, (decltype(cloud.events){{"plain", {}}, {"normal", {{"data", R"({"bootvalue":50})"}}}}));
    EXPECT_THAT(scripted<ScriptedSocialNetwork>().events, testing::ElementsAre("plain", "normal"));
}

TEST_F(FirebaseTest, OtherServersLogNoEvents) {
    startService();
    GS::CustomeEvents("plain");
    EXPECT_THAT(cloud.events, testing::IsEmpty());
}

TEST_F(FirebaseTest, AMissingDependencyLeavesTheServiceOff) {
    useLiveServer();
    expectLogged("outdated");
    startService("outdated");
    GS::CustomeEvents("plain");
    EXPECT_THAT(cloud.events, testing::IsEmpty());
    // Neither callback was set, so no token or push can come in.
    EXPECT_FALSE(cloud.push || cloud.giveToken);
}

TEST_F(FirebaseTest, APushIsParkedUnlessItIsARefundForAPlayerWhoIsLoggedIn) {
    startService();
    for (const UIState state : {UIState::Login, UIState::Dashboard, UIState::Play}) {
        for (const std::string type : {"PLAY_INVITATION", "FRIEND_REQUEST_SESSION", "PLAY_REFUNDED"}) {
            SCOPED_TRACE(fmt::format("{} in state {}", type, static_cast<int>(state)));
            gs().currentState = state;
            const Json payload{{"type", type}, {"message", "Chips are back"}};
            push(toText(payload));

            // Two of the nine combinations show a dialog at once: the refund on the dashboard and
            // in play. The rest stay parked whole in notificationData.
            const bool atOnce = type == "PLAY_REFUNDED" && state != UIState::Login;
            EXPECT_EQ(gs().notificationData.value_or(nullptr), atOnce ? Json() : payload);
            step(0.5s);
            ASSERT_EQ(sees("Chips are back", "DialogBox"), atOnce);
            if (atOnce) {
                tap("Ok", "DialogBox");
                step(0.5s);
            }
        }
    }
}

TEST_F(FirebaseTest, AnUnreadablePushLeavesTheParkedOneAlone) {
    startService();
    push(R"({"type": "PLAY_INVITATION"})");
    // Broken JSON, a null, an array and an object without a type must each be dropped without an
    // exception.
    for (const char* payload : {"{oops", "null", R"(["type"])", R"({"message": "no type"})"})
        push(payload);
    answerOffThread(cloud.push, Fields{});
    EXPECT_EQ(gs().notificationData.value_or(nullptr), "{'type': 'PLAY_INVITATION'}"_j);
    EXPECT_TRUE(logged("Dropped a push payload"));
}

} // namespace
} // namespace zorvat
