#include "login/maintenance_ui.h"
#include "login/pre_loader.h"
#include "net/socket_handler.h"
#include "support/game_test.h"
#include "support/off_thread.h"
#include "support/scripted_services.h"
#include "table/play_ui.h"

namespace zorvat {
namespace {

using Reply = SocialNetwork::Reply;

class AutoLogins;

/// One way for the game's own logins to go, and where it must leave the player.
struct Case {
    const char* name;
    void (AutoLogins::*play)(const Case&);
    /// The "GAME_LOGIN" requests that reached the server over each link, in the order the links opened.
    std::vector<int> logins;
    bool busy = false;
    bool reconnecting = false;
    /// What the player can tap at the end; none for a screen that the row does not look at.
    const char* tappable = nullptr;
    /// Whether a deferred sender would send now.
    bool usable = true;

    // What the play varies.
    GameSession kind = GameSession::Guest;
    /// Each login is answered in the frame that sends it.
    bool answered = false;
    Seconds serverAway = 0s;
    Seconds handshake = 0s;
    bool refused = false;

    friend void PrintTo(const Case& row, std::ostream* out) { *out << row.name; }
};

class AutoLogins : public GameTest, public testing::WithParamInterface<Case> {
public:
    AutoLogins() {
        listener.listen(link->opened, [this] { linkStarts.push_back(link->emitted.size()); });
    }

    /// The first attempt fails, and the link comes back after `serverAway`, taking `handshake` to open.
    void failingFirstAttempt(const Case& row) {
        link->serverUp = false;
        start(row.kind);
        run(frameTime + row.serverAway);
        link->handshake = row.handshake;
        link->serverUp = true;
        answering = row.answered;
        run(25s);
    }

    /// Maintenance stops the first link, and the server is away a moment when the window ends.
    void windowEndsWithTheServerAway(const Case& row) {
        config.update("{'MMSFLAG': true, 'MMED': '2030-06-15T12:00:05Z'}"_j);
        start(row.kind);
        ASSERT_TRUE(MaintenanceUI::Inst);
        link->serverUp = false;
        for (int frame = 0; MaintenanceUI::Inst; ++frame) {
            ASSERT_LT(frame, 1000) << "the window lasts 5 s";
            run(frameTime);
        }
        run(2 * frameTime);
        link->serverUp = true;
        answering = row.answered;
        run(25s);
    }

    /// The first link opens and is lost while the start waits to log in.
    void startLosesItsLink(const Case& row) {
        start(row.kind);
        run(0.2s);
        ASSERT_TRUE(link->open);
        link->serverUp = false;
        link->close();
        run(row.serverAway);
        link->serverUp = true;
        answering = true;
        run(row.serverAway > 12s ? 0s : 10s);
    }

    /// The start's profile read is still out when the link is lost and comes back.
    void profileReadOutAcrossAReconnection(const Case& row) {
        social.loggedIn = true;
        start(GameSession::fb);
        run(1s);
        const SocialNetwork::Answer first = takeProfileRead();
        link->close();
        run(4.5s);
        const SocialNetwork::Answer second = takeProfileRead();
        answerProfiles(row.refused ? second : first, row.refused ? first : second);
    }

    /// A re-login's profile read is still out when the link is lost again.
    void profileReadOutAcrossASecondReconnection(const Case&) {
        social.loggedIn = true;
        enterLobby(GameSession::fb);
        link->close();
        run(4.5s);
        const SocialNetwork::Answer first = takeProfileRead();
        link->close();
        run(4.5s);
        answerProfiles(first, takeProfileRead());
    }

    /// The re-login of a stored social-network login reads no profile, or is cancelled.
    void reloginSendsNothing(const Case& row) {
        social.loggedIn = true;
        enterLobby(GameSession::fb);
        social.loggedIn = !row.refused;
        link->close();
        run(4.5s);
        if (row.refused)
            answerOffThread(social.finish);
        else
            answerOffThread(takeProfileRead(), Reply{"", "The network is down"});
        run(15s);
    }

    void reloginUnanswered(const Case&) {
        enterLobby(GameSession::Guest);
        link->close();
        run(20s);
    }

    /// The link is lost while "RJT" is out, and the re-login's reply names no table.
    void rejoinGoesStale(const Case&) {
        enterLobby(GameSession::Guest, "{'tbid': 't1'}"_j);
        ASSERT_EQ(sent("RJT").size(), 1u);
        link->close();
        run(4.5s);
        replyToLogin();
        run(1s);
        tap("leaderboard");
        receive("top50Winners", "{}"_j);
        run(0.5s);
    }

    /// The start's login is answered with nothing, or its profile read is.
    void startWithoutAnswer(const Case& row) {
        social.loggedIn = true;
        start(row.kind);
        run(1s);
        if (row.refused)
            answerOffThread(takeProfileRead(), Reply{"", "The network is down"});
        run(12s);
    }

    /// The start's login reply names a table whose "RJT" is refused, or never answered.
    void rejoinAtTheStart(const Case& row) {
        start(row.kind);
        run(1s);
        replyToLogin("{'tbid': 't1'}"_j);
        settleRejoin(row);
    }

    /// The same after a reconnection at a table.
    void rejoinAtATable(const Case& row) {
        enterLobby(GameSession::Guest);
        receive("GT", "{'_id': 't1', 'ms': 3, 'pi': [{'_id': 'me', 'si': 1, 'chips': 5000}]}"_j);
        run(2s);
        ASSERT_EQ(gs().currentState, UIState::Play);
        link->close();
        run(4.5s);
        replyToLogin("{'tbid': 't1'}"_j);
        settleRejoin(row);
        EXPECT_EQ(gs().currentState, UIState::Dashboard);
        EXPECT_THAT(PlayUI::Inst->playersData, testing::IsEmpty()) << "nothing of the table is left under the lobby";
    }

protected:
    void start(GameSession kind) {
        Settings::set("session", static_cast<int>(kind));
        launch();
        http->answer("getConfig", {.body = toText(config)});
    }

    void enterLobby(GameSession kind, const Json& changes = Json::object()) {
        start(kind);
        run(1s);
        if (kind == GameSession::fb)
            answerOffThread(takeProfileRead(), profile);
        replyToLogin(changes);
        run(1s);
        ASSERT_EQ(sent("GAME_LOGIN").size(), 1u);
    }

    void settleRejoin(const Case& row) {
        ASSERT_TRUE(lastSent("RJT").is_object());
        run(0.5s);
        if (row.refused) {
            receiveError("RJT", "This table has ended.");
            run(0.5s);
            tap("close");
        }
        run(12s);
    }

    /// Frame by frame; when `answering`, each new login is answered in the frame that sent it.
    void run(Seconds span) {
        for (Seconds passed = 0s; passed < span; passed += frameTime) {
            stepFrame();
            while (answering && answered < sent("GAME_LOGIN").size()) {
                ++answered;
                replyToLogin();
            }
        }
    }

    void replyToLogin(const Json& changes = Json::object()) {
        Json data = "{'_id': 'me', 'userName': 'ada', 'chips': 5000, 'remainingTimeSec': 3600}"_j;
        data["ult"] = lastSent("GAME_LOGIN").value("ult", "guest");
        data.update(changes);
        receiveMessage({{"en", "GAME_LOGIN"}, {"status", "ok"}, {"token", "login-token"}, {"data", data}});
    }

    /// The newest profile read's answer, kept before a later read takes its place.
    SocialNetwork::Answer takeProfileRead() {
        EXPECT_TRUE(social.reply) << "no profile read is out";
        return std::exchange(social.reply, {});
    }

    void answerProfiles(const SocialNetwork::Answer& first, const SocialNetwork::Answer& second) {
        answerOffThread(first, profile);
        answerOffThread(second, profile);
        answering = true;
        run(2s);
    }

    std::vector<int> loginsPerLink() const {
        std::vector<int> counts;
        for (std::size_t at = 0; at < linkStarts.size(); ++at) {
            const auto from = link->emitted.begin() + static_cast<std::ptrdiff_t>(linkStarts[at]);
            const auto to = at + 1 < linkStarts.size()
                                ? link->emitted.begin() + static_cast<std::ptrdiff_t>(linkStarts[at + 1])
                                : link->emitted.end();
            counts.push_back(static_cast<int>(std::count_if(from, to, [](const RecordingLink::Emitted& request) {
                return request.name == "req" && checkSTRINGParseAndGetValue(request.data, "en") == "GAME_LOGIN";
            })));
        }
        return counts;
    }

    const Reply profile{R"({"id": "42", "name": "Ada"})"};
    ScriptedSocialNetwork& social = scripted<ScriptedSocialNetwork>();
    Owner listener;
    std::vector<std::size_t> linkStarts;
    bool answering = false;
    std::size_t answered = 0;
};

TEST_P(AutoLogins, SendOneLoginForEachLinkAndEndWhereThePlayerCanGoOn) {
    const Case& row = GetParam();
    (this->*row.play)(row);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(loginsPerLink(), row.logins);
    EXPECT_EQ(PreLoader::Inst->node().visible(), row.busy) << "the busy overlay";
    EXPECT_EQ(sees("Reconnecting"), row.reconnecting);
    if (row.tappable)
        EXPECT_TRUE(canTap(row.tappable)) << row.tappable;
    EXPECT_EQ(SocketHandler::Inst->isLinkUsable(), row.usable);
}

using enum GameSession;
using P = AutoLogins;
constexpr bool answered = true;
constexpr bool refused = true;

// clang-format off
const Case cases[] = {
    // A slow network at the start: the first attempt fails, once or more, and the handshake ends at some moment of
    // the reconnection's wait of 3 s after its attempt.
    {"FirstAttemptFailsAnswered", &P::failingFirstAttempt, {1}, false, false, "playNow", true, Guest, answered},
    {"FirstAttemptFailsUnanswered", &P::failingFirstAttempt, {1}, false, false, "guest", true, Guest},
    {"AttemptsFailFor8sAnswered", &P::failingFirstAttempt, {1}, false, false, "playNow", true, Guest, answered, 8s},
    {"AttemptsFailFor8sUnanswered", &P::failingFirstAttempt, {1}, false, false, "guest", true, Guest, false, 8s},
    {"HandshakeOf1500msAnswered", &P::failingFirstAttempt, {1}, false, false, "playNow", true, Guest, answered, 0s, 1.5s},
    {"HandshakeOf1500msUnanswered", &P::failingFirstAttempt, {1}, false, false, "guest", true, Guest, false, 0s, 1.5s},
    {"HandshakeOf2800msAnswered", &P::failingFirstAttempt, {1}, false, false, "playNow", true, Guest, answered, 0s, 2.8s},
    {"HandshakeOf2800msUnanswered", &P::failingFirstAttempt, {1}, false, false, "guest", true, Guest, false, 0s, 2.8s},
    {"HandshakeOf2950msAnswered", &P::failingFirstAttempt, {1}, false, false, "playNow", true, Guest, answered, 0s, 2.95s},
    {"HandshakeOf2950msUnanswered", &P::failingFirstAttempt, {1}, false, false, "guest", true, Guest, false, 0s, 2.95s},
    {"WindowEndsWithTheServerAwayAnswered", &P::windowEndsWithTheServerAway, {1}, false, false, "playNow", true, Guest, answered},
    {"WindowEndsWithTheServerAwayUnanswered", &P::windowEndsWithTheServerAway, {1}, false, false, "guest", true, Guest},
    // The start's first link is lost before its login goes.
    {"StartLosesItsLinkAndTheServerStaysAway", &P::startLosesItsLink, {0}, false, true, "network", false, Guest, false, 15s},
    {"StartLosesItsLinkAndTheServerComesBack", &P::startLosesItsLink, {0, 1}, false, false, "playNow", true, Guest, false, 5s},
    {"StartWithoutALoginLosesItsLink", &P::startLosesItsLink, {0, 0}, false, false, "guest", true, None, false, 5s},
    // A profile read still out when the link changes.
    {"ProfileReadOutAcrossAReconnection", &P::profileReadOutAcrossAReconnection, {0, 1}, false, false, "playNow"},
    {"ProfileReadsAnsweredTheOtherWayRound", &P::profileReadOutAcrossAReconnection, {0, 1}, false, false, "playNow", true, fb, false, 0s, 0s, refused},
    {"ProfileReadOutAcrossASecondReconnection", &P::profileReadOutAcrossASecondReconnection, {1, 0, 1}, false, false, "playNow"},
    // A re-login that sends nothing, or is never answered.
    {"ReloginReadsNoProfile", &P::reloginSendsNothing, {1, 0}, false, false, "guest"},
    {"ReloginIsCancelled", &P::reloginSendsNothing, {1, 0}, false, false, "guest", true, fb, false, 0s, 0s, refused},
    {"ReloginUnanswered", &P::reloginUnanswered, {1, 1}, false, false, "guest"},
    // A pending rejoin that the re-login's reply does not renew.
    {"RejoinGoesStale", &P::rejoinGoesStale, {1, 1}, false, false},
    // A start that would stay on its splash.
    {"StartReadsNoProfile", &P::startWithoutAnswer, {0}, false, false, "guest", true, fb, false, 0s, 0s, refused},
    {"StartsProfileReadUnanswered", &P::startWithoutAnswer, {0}, false, false, "guest", true, fb},
    {"StartsLoginUnanswered", &P::startWithoutAnswer, {1}, false, false, "guest", true, Guest},
    // A rejoin whose "RJT" is refused or never answered.
    {"RejoinRefusedAtTheStart", &P::rejoinAtTheStart, {1}, false, false, "playNow", true, Guest, false, 0s, 0s, refused},
    {"RejoinUnansweredAtTheStart", &P::rejoinAtTheStart, {1}, false, false, "playNow"},
    {"RejoinRefusedAtATable", &P::rejoinAtATable, {1, 1}, false, false, "playNow", true, Guest, false, 0s, 0s, refused},
    {"RejoinUnansweredAtATable", &P::rejoinAtATable, {1, 1}, false, false, "playNow"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(AutoLogin, AutoLogins, testing::ValuesIn(cases), testing::PrintToStringParamName());

} // namespace
} // namespace zorvat
