#include "app/scene.h"
#include "device/desktop/services.h"
#include "hub/dispatch/routes.h"
#include "hub/gs.h"
#include "net/http.h"
#include "support/fake_device.h"
#include "support/recording_network.h"
#include "support/scripted_services.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

// Server messages, handled by the whole game on its real templates, with the lobby and a table open.
// An input's first byte names an event of the routing table and the rest is its "data"; a first byte
// below `wholeMessage` makes the rest the whole message instead.

namespace zorvat {

namespace {

constexpr std::uint8_t wholeMessage = 32;
/// Long enough for popups to finish opening or closing.
constexpr Seconds settleTime = 2s;
constexpr int inputsBetweenSettles = 64;

constexpr Routes (*families[])() = {
    accountRoutes, bonusRoutes, buddyRoutes, lobbyRoutes, noticeRoutes,
    profileRoutes, roomRoutes,  storeRoutes, tableRoutes, teamRoutes,
};

constexpr std::string_view loginReply =
    R"({"en": "GAME_LOGIN", "status": "success", "token": "login-token", "data": {"_id": "me", "userName": "ada",
        "chips": 5000, "pp": "7", "ult": "guest", "remainingTimeSec": 3600}})";
constexpr std::string_view tableSnapshot =
    R"({"en": "GT", "status": "success", "data": {"_id": "table", "ms": 4, "ap": 2, "deck": 1, "bv": 10, "tst": "",
        "pi": [{"_id": "me", "si": 0, "name": "ada", "pp": "7", "chips": 5000},
               {"_id": "robot", "si": 1, "name": "Bo", "pp": "robot-1", "chips": 900, "isRobot": true}, {}, {}]}})";

/// Serves the configuration; every other request fails on the next frame, as it would offline.
class OfflineHttp : public Http {
public:
    void send(Owner& owner, HttpRequest request, std::function<void(HttpResponse)> done) override {
        HttpResponse response{.error = "offline"};
        if (request.url.ends_with("getConfig"))
            response = {.body = R"({"host": "game.test", "port": 3000, "IS_DEV_MODE": true, "deck2Option": true,
                                    "teamOption": true})"};
        owner.after(0s, [done = std::move(done), response = std::move(response)] { done(response); });
    }
};

class Game {
public:
    explicit Game(const QString& dataFolder) {
        Files::openData(dataFolder.toStdString());
        stage_.emplace(Stage::Options{.speed = 0});
        Clock::setDate(std::chrono::sys_days(2030y / 6 / 15) + 12h);
        Chance::seed(1);

        Deployment deployment;
        deployment._server_urls = {"http://game.test/"};
        desktop::createServices(deployment);
        fake<FakeWebViews>();
        createScriptedServices();
        create<OfflineHttp>(Stage::layer(Layer::Screens));
        link_ = create<RecordingLink>(Stage::layer(Layer::Screens));
        createGame(deployment);
        Stage::step(16ms);
        Stage::step(0.6s);
        deliver(*parseJson(loginReply));
        Stage::step(settleTime);
        expectState(UIState::Dashboard);
        deliver(*parseJson(tableSnapshot));
        Stage::step(settleTime);
        expectState(UIState::Play);

        for (const auto family : families) {
            for (const Route& route : family())
                events_.push_back(route.event);
        }
    }

    void handle(std::span<const std::uint8_t> input) {
        if (input.empty())
            return;
        const std::string_view rest(reinterpret_cast<const char*>(input.data()) + 1, input.size() - 1);
        Json value = parseJson(rest).value_or(Json(std::string(rest)));
        if (input[0] < wholeMessage) {
            deliver(value);
        } else {
            const std::string_view event = events_[(input[0] - wholeMessage) % events_.size()];
            deliver({{"en", event}, {"status", "success"}, {"message", ""}, {"data", std::move(value)}});
        }
        Stage::step(16ms);
        Stage::step(16ms);
        if (++handled_ % inputsBetweenSettles == 0)
            Stage::step(settleTime);
        // What the game sent in reply is of no interest, and would only pile up.
        link_->emitted.clear();
    }

private:
    /// A fuzzer that never got to the screens would only seem to test them.
    static void expectState(UIState state) {
        if (GS::Inst->currentState != state) {
            std::fputs("The game did not reach the screen that fuzzing starts from\n", stderr);
            std::abort();
        }
    }

    void deliver(const Json& message) { link_->received("res", {{"data", message}}); }

    std::optional<Stage> stage_;

    Ref<RecordingLink> link_;
    std::vector<std::string_view> events_;
    long handled_ = 0;
};

Game* game = nullptr;
/// libFuzzer ends the process with `exit`, which destroys no object of the fuzzer's own but runs what
/// `atexit` was given.
QTemporaryDir* dataFolder = nullptr;

} // namespace

} // namespace zorvat

// What only the script engine's own heap refers to is out of the leak checker's sight, and would read as leaked.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    using namespace zorvat;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    Log::setEcho(qEnvironmentVariableIsSet("ZORVAT_LOG"));
    Stage::prepareProcess();
    // Both live as long as the process, as libFuzzer ends it.
    new QGuiApplication(*argc, *argv);
    dataFolder = new QTemporaryDir;
    std::atexit([] { delete dataFolder; });
    game = new Game(dataFolder->path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zorvat::game->handle({data, size});
    return 0;
}
