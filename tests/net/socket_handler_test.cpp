/*
 * Follows the socket handler from fetching its configuration to connecting, exchanging messages,
 * keeping the heartbeat and recovering from a lost link. No network is involved: the tests answer
 * requests through `http`, play the server through `link`, and read back what was emitted. Time
 * advances by `step`, so the moments of retries, logins and maintenance windows can be checked
 * closely. Much of the behaviour depends on whether the player has logged in and on the flags in
 * `gs()`.
 */
#include "net/socket_handler.h"

#include "device/device_info.h"
#include "engine/debug/log_viewer.h"
#include "login/maintenance_ui.h"
#include "login/pre_loader.h"
#include "support/game_test.h"

namespace zorvat {
namespace {

class SocketHandlerTest : public GameTest {
protected:
    SocketHandlerTest() {
        // Both texts are 16 characters long, the length of an AES-128 key and of an AES block.
        deployment.EncKeyString = "0123456789abcdef";
        deployment.EncIvString = "fedcba9876543210";
    }

    // The changes go in before `connect`, because the handler applies the configuration while it
    // connects.
    void connectWith(const Json& changes) {
        config.update(changes);
        connect();
    }

    // The default configuration carries this entry, which turns encryption off. Without it,
    // messages are encrypted in both directions.
    void connectEncrypted() {
        config.erase("IS_DEV_MODE");
        connect();
    }

    void receiveEncrypted(std::string_view text) { link->received("res", {{"data", gs().AESEncrypt(text)}}); }

    // A reconnection logs in again from the lobby but not from the login screen, so the state has
    // to be set. Forgetting what was sent lets later counts start at zero.
    void enterLobby() {
        logIn();
        gs().currentState = UIState::Dashboard;
        forgetSent();
    }

    /// Leaves the second login unanswered.
    void dropAndBeginRelogin() {
        enterLobby();
        link->close();
        // This covers both the reconnection and the login after it. The count is one because
        // `enterLobby` forgot everything sent earlier.
        step(4.5s);
        ASSERT_EQ(sent("GAME_LOGIN").size(), 1u);
    }

    // The dates lie well around the test clock, which stands in June 2030, so the window is open
    // at once and outlasts the test.
    void openMaintenance() { receive("MMOF", "{'MMSFLAG': true, 'MMSD': '2030-01-01', 'MMED': '2031-01-01'}"_j); }

    static SocketHandler& handler() { return *SocketHandler::Inst; }
};

TEST_F(SocketHandlerTest, RetriesTheConfigurationUntilItComes) {
    // This makes the handler expect an encrypted configuration. The configuration itself then
    // turns encryption off for the messages, as the last expectation shows.
    deployment.isEncrypt = true;
    launch();
    http->answer("http://game.test/getConfig", {.error = "refused"});
    // A failed request is repeated after about half a second: not yet at 0.4 s, but by 0.6 s.
    step(0.4s);
    EXPECT_EQ(http->requestsTo("getConfig").size(), 1u);
    step(0.2s);
    EXPECT_TRUE(logged("Choose Server Error refused"));

    http->answer("getConfig", {.body = gs().AESEncrypt(toText(config))});
    EXPECT_EQ(link->address, "ws://game.test:3000/socket.io/?EIO=4&transport=websocket");
    EXPECT_EQ(link->connects, 1);
    EXPECT_FALSE(handler().isEncrypt);
}

TEST_F(SocketHandlerTest, AppliesTheConfiguration) {
    connectWith("{'proto': 'HTTP', 'FRONTEND_LOG': 1, 'BACKGROUND_IMG': 'https://game.test/bg.png'}"_j);
    EXPECT_THAT(link->address, testing::StartsWith("wss://"));
    EXPECT_TRUE(LogViewer::Inst->enabled());
    // The background picture is still unanswered here, so the link does not wait for it, and its
    // later failure is only logged.
    EXPECT_TRUE(handler().isLinkUsable());
    http->answer("bg.png", {.error = "gone"});
    EXPECT_TRUE(logged("DashboardUI.Inst.BG.sprite Error gone"));
}

// One configuration document and what must follow from it. With all defaults, the document leads
// to neither a link nor a maintenance screen nor a complaint, as in the forced update.
struct Gate {
    const char* name;
    const char* document;
    bool connects = false;
    bool maintenance = false;
    const char* complaint = nullptr;

    // The name printed here becomes part of the test's name, so it must be unique and consist of
    // letters, digits and underscores.
    friend void PrintTo(const Gate& gate, std::ostream* out) { *out << gate.name; }
};

class ConfigurationGate : public SocketHandlerTest, public testing::WithParamInterface<Gate> {};

TEST_P(ConfigurationGate, DecidesWhetherToConnect) {
    const Gate& gate = GetParam();
    if (gate.complaint)
        expectLogged(gate.complaint);
    launch();
    http->answer("getConfig", {.body = gate.document});
    // This is longer than the retry delay after a failed request, so the single request counted
    // below shows that a document which arrived is not fetched again, even when it is unusable.
    step(0.6s);
    EXPECT_EQ(link->open, gate.connects);
    EXPECT_EQ(static_cast<bool>(MaintenanceUI::Inst), gate.maintenance);
    // Only an unusable document leaves the preloader up. A forced update or a maintenance window
    // takes it away too.
    EXPECT_EQ(PreLoader::Inst->enabled(), gate.complaint != nullptr);
    EXPECT_EQ(http->requestsTo("getConfig").size(), 1u);
}

// The two updates carry the same high number, and only the one with its flag set blocks the link.
// The forced one also carries the maintenance entries of the row below, yet expects no maintenance
// screen, so the update takes precedence.
constexpr Gate gates[] = {
    {"SameVersion", R"({"AV": 1.0, "avfd": true, "IV": 9, "ivfd": true})", true},
    {"OptionalUpdate", R"({"AV": 99})", true},
    {"ForcedUpdate", R"({"AV": 99, "avfd": true, "MM": true, "MMSD": "2030-01-01"})"},
    {"Maintenance", R"({"MM": true, "MMSD": "2030-01-01"})", false, true},
    {"NoJson", "<html>", false, false, "cannot be used: the text is no JSON object"},
    {"BadList", R"({"AVATAR_PRICES": ["x"]})", false, false, "cannot be used: \"AVATAR_PRICES\""},
};

INSTANTIATE_TEST_SUITE_P(SocketHandler, ConfigurationGate, testing::ValuesIn(gates), testing::PrintToStringParamName());

TEST_F(SocketHandlerTest, AGameStartedDuringMaintenanceConnectsWhenItEnds) {
    Settings::set("session", static_cast<int>(GameSession::Guest));
    // The clock stands at about 12:00:00, so the window is open and closes after 5 s. The checks
    // fall at 4 s and 8 s, on either side of that end.
    config.update("{'MM': true, 'MMSFLAG': true, 'MMSD': '2030-06-15T11:00:00Z', 'MMED': '2030-06-15T12:00:05Z'}"_j);
    launch();
    http->answer("getConfig", {.body = toText(config)});
    step(4s);
    EXPECT_TRUE(MaintenanceUI::Inst);
    EXPECT_EQ(link->connects, 0);

    step(4s);
    EXPECT_FALSE(MaintenanceUI::Inst);
    EXPECT_TRUE(link->open);
    EXPECT_EQ(sent("GAME_LOGIN").size(), 1u);
    // The configuration still says that there is maintenance, so only the end date keeps the
    // screen from coming back.
    step(5s);
    EXPECT_FALSE(MaintenanceUI::Inst) << "the window that has passed stays passed";
}

struct EarlyWindow {
    const char* name;
    const char* config;
    /// An "MMOF" that opens the window this long after the link, before the automatic login goes.
    const char* announcement = nullptr;
    Seconds announcedAfter = 0s;

    friend void PrintTo(const EarlyWindow& window, std::ostream* out) { *out << window.name; }
};

class WindowAtTheStart : public SocketHandlerTest, public testing::WithParamInterface<EarlyWindow> {};

TEST_P(WindowAtTheStart, HoldsTheLinkShutAndLogsInOnceAfterIt) {
    const EarlyWindow& window = GetParam();
    Settings::set("session", static_cast<int>(GameSession::Guest));
    config.update(Json::parse(window.config));
    launch();
    http->answer("getConfig", {.body = toText(config)});
    if (window.announcement) {
        stepFrame();
        ASSERT_TRUE(link->open);
        step(window.announcedAfter);
        receive("MMOF", Json::parse(window.announcement));
    }
    ASSERT_TRUE(MaintenanceUI::Inst) << "in the frame that opened the link";

    // Going frame by frame catches a link that opens for a moment and shuts again, which one long
    // step would hide. The limit stops the loop if the window never ends.
    for (int frame = 0; MaintenanceUI::Inst; ++frame, stepFrame()) {
        ASSERT_FALSE(link->open || link->connecting()) << "in frame " << frame;
        ASSERT_LT(frame, 1000) << "the window lasts 5 s";
    }
    EXPECT_THAT(link->emitted, testing::IsEmpty()) << "no login and no heartbeat";
    EXPECT_THAT(link->dropped, testing::IsEmpty()) << "nor an attempt at one";

    // In the announced cases the link opens twice, once before the window and once after it. The
    // single login shows that the first opening left none behind.
    step(8s);
    EXPECT_TRUE(link->open);
    EXPECT_EQ(sent("GAME_LOGIN").size(), 1u);
}

// A window without a start counts as already begun. The last two rows start with an ordinary
// configuration and announce the window at the opening of the link and 0.2 s later, both ahead of
// the automatic login.
constexpr EarlyWindow earlyWindows[] = {
    {"WithoutAStart", R"({"MMSFLAG": true, "MMED": "2030-06-15T12:00:05Z"})"},
    {"WithAStartThatHasPassed", R"({"MMSFLAG": true, "MMSD": "2030-06-15T11:00:00Z", "MMED": "2030-06-15T12:00:05Z"})"},
    {"AnnouncedAsTheLinkOpens", "{}", R"({"MMSFLAG": true, "MMED": "2030-06-15T12:00:05Z"})"},
    {"AnnouncedWhileTheLoginWaits", "{}", R"({"MMSFLAG": true, "MMED": "2030-06-15T12:00:05Z"})", 0.2s},
};

INSTANTIATE_TEST_SUITE_P(SocketHandler, WindowAtTheStart, testing::ValuesIn(earlyWindows),
                         testing::PrintToStringParamName());

TEST_F(SocketHandlerTest, EncryptsTheWholeEnvelopeInOrder) {
    connectEncrypted();
    // Sent before any login, this must carry an empty token, and its null data must become an
    // empty object.
    gs().SocketHandler_OnSocketEmit("first", Json());
    receiveEncrypted(R"({"en": "GAME_LOGIN", "status": "ok", "token": "login-token", "data": {"userName": "Zoë"}})");
    EXPECT_EQ(gs()._myDetail.username, "Zoë");
    gs().SocketHandler_OnSocketEmit("second", "{'z': 'ਪ', 'a': 1}"_j);

    const auto plainTextOf = [](const RecordingLink::Emitted& request) {
        EXPECT_EQ(request.name, "req");
        EXPECT_EQ(request.data.size(), 1u);
        // The device's id differs between machines, so it is replaced before comparing. The
        // comparison is on text because the order of the keys counts, as with "z" before "a"
        // below.
        return replaceAll(gs().AESDecrypt(textOf(request.data.at("data"))), DeviceInfo::Inst->uniqueId(), "ID");
    };
    EXPECT_EQ(plainTextOf(link->emitted.front()), R"({"en":"first","did":"ID","token":"","data":{}})");
    EXPECT_EQ(plainTextOf(link->emitted.back()),
              R"({"en":"second","did":"ID","token":"login-token","data":{"z":"ਪ","a":1}})");
}

TEST_F(SocketHandlerTest, ABadMessageIsLoggedAndEndsOnlyItself) {
    connectEncrypted();
    int delivered = 0;
    gs().listen(GS::OnSocketResponse, [&](const Json&) { ++delivered; });
    // The brackets match, so only the depth is at fault. The parser has to refuse it as no JSON
    // object instead of exhausting the stack.
    const std::string deep = R"({"data":)" + std::string(50'000, '[') + std::string(50'000, ']') + '}';
    // Each group gets one stage further: no envelope, no text in it, text that is not Base64, one
    // full block with wrong padding, and finally text that decrypts but yields no JSON object.
    const std::pair<Json, const char*> cases[] = {
        {Json(), "no JSON object"},
        {"{}"_j, "cipherText is empty"},
        {"{'data': {'en': 'x'}}"_j, "not Base64"},
        {"{'data': 'AAAAAAAAAAAAAAAAAAAAAA=='}"_j, "bad padding"},
        {{{"data", gs().AESEncrypt("{oops")}}, "no JSON object"},
        {{{"data", gs().AESEncrypt("[1]")}}, "no JSON object"},
        {{{"data", gs().AESEncrypt(deep)}}, "no JSON object"},
    };
    for (const auto& [payload, complaint] : cases) {
        // Starting from an empty log proves that each bad message leaves exactly one line.
        Log::clear();
        expectLogged(complaint);
        link->received("res", payload);
        ASSERT_EQ(Log::recent().size(), 1u) << complaint;
        EXPECT_THAT(Log::recent().back().text, testing::HasSubstr(complaint));
    }
    // A good message after the seven bad ones still arrives. The count of one also shows that none
    // of the bad ones reached the listener.
    receiveEncrypted(R"({"en": "unknown", "status": "ok"})");
    EXPECT_EQ(delivered, 1);
}

TEST_F(SocketHandlerTest, TheDebugLogShowsNoToken) {
    deployment.isDebugLog = true;
    logIn();
    gs().SocketHandler_OnSocketEmit("push", "{'firebaseTokenId': 'push-token'}"_j);
    // The masking applies to the log alone; the message itself must still carry the real token.
    EXPECT_EQ(lastSent("push"), "{'firebaseTokenId': 'push-token'}"_j);
    // Switching encryption on in mid-test takes the reply through the decrypting path, whose log
    // lines must hide the token as well.
    handler().isEncrypt = true;
    receiveEncrypted(R"({"en": "GAME_LOGIN", "status": "ok", "token": "next-token", "data": {"_id": "other"}})");

    // These lines prove that the messages were logged at all. Without them, an empty log would
    // pass the check for secrets.
    for (const char* shown : {R"("_id":"me")", R"("_id":"other")", R"("firebaseTokenId": "***")"})
        EXPECT_TRUE(logged(shown)) << shown;
    for (const char* secret : {"login-token", "push-token", "next-token"})
        EXPECT_FALSE(logged(secret)) << secret;
}

TEST_F(SocketHandlerTest, TheHeartbeatIsPlainAndMissesOnlyCount) {
    connectEncrypted();
    step(3.3s);
    EXPECT_THAT(link->emitted, testing::IsEmpty());
    step(1s);
    ASSERT_EQ(link->emitted.size(), 1u);
    EXPECT_EQ(link->emitted[0].name + toText(link->emitted[0].data), "hb{}");

    // Each unanswered beat adds one, and the count falls back to zero after three instead of
    // closing the link. It stands at one after the loop, so without the answer below the next beat
    // would make it two.
    for (const int misses : {1, 2, 3, 0, 1}) {
        step(3s);
        EXPECT_EQ(handler().pingMissCounter, misses);
    }
    link->received("hb", Json());
    step(3s);
    EXPECT_EQ(handler().pingMissCounter, 0);
    EXPECT_TRUE(handler().isLinkUsable());
}

TEST_F(SocketHandlerTest, HeldGameTimeHoldsNeitherTheHeartbeatNorAReconnection) {
    enterLobby();
    Clock::setScale(0); // as while the social network's screen covers the game
    const auto heartbeats = [this] { return std::ranges::count(link->emitted, "hb", &RecordingLink::Emitted::name); };
    step(4s);
    ASSERT_GE(heartbeats(), 1);
    forgetSent();
    // At one beat every 3 s, 9 s bring exactly three, although game time stands still.
    step(9s);
    EXPECT_EQ(heartbeats(), 3);

    link->close();
    step(4.5s);
    EXPECT_EQ(sent("GAME_LOGIN").size(), 1u);
    logIn();
    EXPECT_TRUE(handler().isLinkUsable());
}

TEST_F(SocketHandlerTest, HeldGameTimeHoldsTheConfigurationRetry) {
    launch();
    Clock::setScale(0);
    http->answer("getConfig", {.error = "refused"});
    // Unlike the heartbeat, this retry runs on game time, so 5 s pass without one. Once time flows
    // again, the half second elapses within the next step.
    step(5s);
    EXPECT_EQ(http->requestsTo("getConfig").size(), 1u) << "it waits frame time";
    Clock::setScale(1);
    step(0.6s);
    EXPECT_EQ(http->requestsTo("getConfig").size(), 2u);
}

TEST_F(SocketHandlerTest, OneLoopReconnectsAndLogsInAgain) {
    enterLobby();
    gs().notificationData = Json::object();
    link->serverUp = false;
    link->close();
    EXPECT_FALSE(gs().notificationData);
    step(8s);
    EXPECT_EQ(link->connects, 1 + 3) << "at 1, 4 and 7 s";

    // The running loop must carry on at its own pace. Two attempts in 5 s fit a single loop with 3
    // s between attempts; a second loop beside it would raise the count.
    gs().onceTry = false; // as the reconnect button does
    step(5s);
    EXPECT_EQ(link->connects, 1 + 3 + 2);

    link->serverUp = true;
    step(12s);
    EXPECT_EQ(sent("GAME_LOGIN").size(), 1u);
    // An open link is not enough after a drop from the lobby: it becomes usable only when the
    // login has been answered.
    EXPECT_FALSE(handler().isLinkUsable());
    logIn();
    EXPECT_TRUE(handler().isLinkUsable());
}

TEST_F(SocketHandlerTest, OnTheLoginScreenAReconnectionSendsNoLogin) {
    connect();
    link->close();
    step(4.5s);
    EXPECT_TRUE(handler().isLinkUsable());
    EXPECT_FALSE(gs().isSocketDisconnect);
    EXPECT_THAT(sentNames(), testing::IsEmpty());
}

TEST_F(SocketHandlerTest, ALoginThatSucceedsMeanwhileEndsTheReconnection) {
    connect();
    link->close();
    // By now the link is back, since the first attempt comes after 1 s, but the loop has not yet
    // sent its own login. A login accepted in this gap must make that one needless.
    step(1.5s);
    logIn();
    step(5s);
    EXPECT_THAT(sent("GAME_LOGIN"), testing::IsEmpty());
    EXPECT_TRUE(handler().isLinkUsable());
}

TEST_F(SocketHandlerTest, ADropDuringTheReloginStartsANewReconnection) {
    dropAndBeginRelogin();
    // The second login is still unanswered, so this drop hits a reconnection in progress. It must
    // start afresh and send another login, not wait for the lost answer.
    link->close();
    step(4.5s);
    EXPECT_EQ(sent("GAME_LOGIN").size(), 2u);
}

TEST_F(SocketHandlerTest, ARefusedReloginEndsTheReconnectionOnTheLoginScreen) {
    dropAndBeginRelogin();
    receiveError("GAME_LOGIN", "We could not sign you in.");
    step(10s);
    // All three flags must be down, since one left set would keep the game looking as if it were
    // still reconnecting.
    EXPECT_FALSE(gs().isSocketDisconnect || gs().onceTry || gs().isReloginCalled);
    EXPECT_FALSE(sees("Reconnecting"));
    EXPECT_TRUE(handler().isLinkUsable());
    EXPECT_EQ(sent("GAME_LOGIN").size(), 1u) << "a refusal is not asked again";
    EXPECT_EQ(Settings::getInt("session"), static_cast<int>(GameSession::Guest)) << "the next start tries again";

    tap("close");
    step(0.4s);
    tap("guest");
    EXPECT_EQ(sent("GAME_LOGIN").size(), 2u);
}

TEST_F(SocketHandlerTest, MaintenanceDuringTheReloginHoldsTheLinkDown) {
    dropAndBeginRelogin();
    openMaintenance();
    // The 10 s would hold several attempts, yet the link stays shut. `onceTry` remains set, so the
    // reconnection is held back and resumes when the maintenance ends.
    step(10s);
    EXPECT_FALSE(link->open);
    EXPECT_TRUE(gs().onceTry);

    gs().stopMaintananceTimer();
    step(4.5s);
    EXPECT_EQ(sent("GAME_LOGIN").size(), 2u);
}

TEST_F(SocketHandlerTest, MaintenanceEndsARunningReconnection) {
    logIn();
    link->close();
    // This stops short of the first attempt at 1 s, so the one connection counted below is the
    // original one.
    step(0.5s);
    openMaintenance();
    step(10s);
    EXPECT_EQ(link->connects, 1);
}

} // namespace
} // namespace zorvat
