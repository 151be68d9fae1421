/*
 * Brings the game up in stages and plays its server. Messages go in through the link's `received`
 * as "res" events, and requests are read back from the link's `emitted` list as "req" events.
 * `logIn` calls `connect`, which calls `launch`, and the last two return early when their stage is
 * already reached.
 */
#include "support/game_test.h"

#include "app/scene.h"
#include "device/desktop/services.h"
#include "support/fake_device.h"
#include "support/scripted_services.h"

namespace zorvat {

// Every single quote is replaced, so the text cannot contain an apostrophe.
Json operator""_j(const char* text, std::size_t size) { return Json::parse(replaceAll({text, size}, "'", "\"")); }

GameTest::GameTest()
    : config(R"({'host': 'game.test', 'port': 3000, 'IS_DEV_MODE': true, 'deck2Option': true, 'teamOption': true})"_j) {
    deployment._server_urls = {"http://game.test/"};
    // The desktop services come first, since the newest instance of a service is the one in use
    // and the recording ones must win. The game itself waits for `launch`, which leaves a test
    // time to change `deployment` and `config`.
    desktop::createServices(deployment);
    // Keeps the real browser from being loaded.
    fake<FakeWebViews>();
    createScriptedServices();
    http = create<RecordingHttp>(Stage::layer(Layer::Screens));
    link = create<RecordingLink>(Stage::layer(Layer::Screens));
    listener_.listen(AudioSource::onPlay, [this](const std::string& clip) { sounds.push_back(clip); });
}

void GameTest::launch() {
    if (GS::Inst)
        return;
    createGame(deployment);
    // The game builds them once its first frame is out; tests draw none.
    Postponed::buildAll();
    stepFrame();
    // The gift picker clicks as it makes its first choice.
    sounds.clear();
}

void GameTest::connect() {
    launch();
    if (link->open)
        return;
    // `config` is read here, so a later change has no effect. The answer needs the request that
    // `launch` has set off.
    http->answer("getConfig", {.body = toText(config)});
    step(0.6s);
}

void GameTest::logIn(const Json& changes) {
    connect();
    Json data =
        R"({'_id': 'me', 'userName': 'ada', 'chips': 5000, 'pp': '7', 'ult': 'guest', 'remainingTimeSec': 3600})"_j;
    // Replaces whole values by key: `{'chips': 0}` overrides the 5000 and leaves the rest. The
    // token lies outside `data` and cannot be changed this way.
    data.update(changes);
    receiveMessage({{"en", "GAME_LOGIN"}, {"status", "ok"}, {"token", "login-token"}, {"data", data}});
    step(1s);
}

void GameTest::receive(std::string_view event, const Json& data, std::string_view message) {
    receiveMessage({{"en", event}, {"status", "ok"}, {"message", message}, {"data", data}});
}

void GameTest::receiveError(std::string_view event, std::string_view message) {
    receiveMessage({{"en", event}, {"status", "error"}, {"message", message}});
}

void GameTest::receiveMessage(const Json& message) { link->received("res", {{"data", message}}); }

std::vector<Json> GameTest::sent(std::string_view event) const {
    std::vector<Json> requests;
    // Requests made while the link was down are in `dropped` and do not count here.
    for (const auto& [name, envelope] : link->emitted) {
        if (name == "req" && checkSTRINGParseAndGetValue(envelope, "en") == event)
            requests.push_back(member(envelope, "data"));
    }
    return requests;
}

Json GameTest::lastSent(std::string_view event) const {
    const std::vector<Json> requests = sent(event);
    return requests.empty() ? Json() : requests.back();
}

std::vector<std::string> GameTest::sentNames() const {
    std::vector<std::string> names;
    for (const auto& [name, envelope] : link->emitted) {
        if (name == "req")
            names.push_back(checkSTRINGParseAndGetValue(envelope, "en"));
    }
    return names;
}

} // namespace zorvat
