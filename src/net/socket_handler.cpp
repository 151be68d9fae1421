/*
 * Brings the client online and keeps it there: it waits for a network, fetches the configuration
 * over HTTP, opens the link unless an update or maintenance holds it back, then exchanges
 * heartbeats and messages. A lost link is only recorded in flags of `GS`, which `onUpdate` polls
 * to start `ReInitSocket`. Of these, `isSocketDisconnect` asks for a reconnection, `onceTry` marks
 * one under way and `isReloginCalled` says that it has reached the login. The address and the
 * final encryption mode come from the configuration, so `DataSplit` has to run before the link
 * opens.
 */
#include "net/socket_handler.h"

#include "engine/debug/log_viewer.h"
#include "hub/gs.h"
#include "hub/product.h"
#include "net/http.h"
#include "net/link.h"

namespace zorvat {

namespace {

constexpr Seconds networkPoll = 0.5s;
constexpr Seconds fetchRetry = 0.5s;
constexpr Seconds heartbeatStart = 4s;
constexpr Seconds heartbeatPeriod = 3s;
constexpr Seconds offlineHeartbeatPoll = 1s;
constexpr Seconds reconnectionStart = 1s;
constexpr Seconds connectAttempt = 3s;
constexpr int mostMissedPings = 3;

/// The log cannot mask a token that it has not been told of yet, such as the one in a login reply.
void maskTokens(Json& value) {
    if (!value.is_structured())
        return;
    // Arrays are walked too, so a token is found at any depth. An empty one stays as it is, which
    // keeps a missing token visible in the log.
    for (const auto& [key, item] : value.items()) {
        if ((key == "token" || key == "firebaseTokenId") && item != "")
            item = "***";
        else
            maskTokens(item);
    }
}

bool needsUpdate(const Config& config) {
    const std::optional<double> version = parseDecimal(Product::version);
    if (!version)
        Log::error("VERSION PARSE EXCEPTION >> \"{}\" is no decimal number", Product::version);
    // The versions compare as decimal numbers, so 1.10 ranks below 1.9. An own version that cannot
    // be parsed asks for no update.
    return version && config.AV > *version && config.avfd;
}

std::string socketAddress(const Config& config) {
    return fmt::format("{}://{}:{}/socket.io/?EIO=4&transport=websocket", config.proto == "http" ? "ws" : "wss",
                       config.host, config.port);
}

// Serves a failed attempt and a closed link alike. If `ReInitSocket` is still trying, `onceTry` is
// set and the new request changes nothing. Once a re-login is out that sequence has ended, so
// clearing `onceTry` is what lets `onUpdate` start another, provided `isSocketDisconnect` is still
// set.
void markLinkLost() {
    GS& gs = *GS::Inst;
    gs.notificationData.reset();
    if (!gs.isReloginCalled)
        gs.isSocketDisconnect = true;
    else if (!GS::isUnderMaintenance())
        gs.onceTry = false; // The reply that would have released it can no longer come.
}

} // namespace

void SocketHandler::onCreate() {
    isEncrypt = GS::Inst->deployment.isEncrypt;
    isDebugLog = GS::Inst->deployment.isDebugLog;
}

void SocketHandler::onStart() { start(waitForNetwork()); }

void SocketHandler::onUpdate() {
    GS& gs = *GS::Inst;
    if (!gs.isSocketDisconnect || gs.onceTry)
        return;
    // Closes the gate above, so one loss starts one sequence and not one for each update.
    gs.onceTry = true;
    gs.isReloginCalled = false;
    // The earlier sequence may still sleep in a delay. Left alone, it would wake, find `onceTry`
    // set again and run beside the new one.
    reconnection.cancel();
    reconnection = start(ReInitSocket());
}

const std::string& SocketHandler::getBaseUrl() const { return GS::Inst->deployment.serverUrl(); }

bool SocketHandler::isSocketConnected() const { return Link::Inst->isOpen(); }

bool SocketHandler::isLinkUsable() const {
    return isSocketConnected() && !GS::Inst->onceTry && !GS::Inst->isReloginCalled;
}

Sequence SocketHandler::waitForNetwork() {
    Log::info("SocketHandler Init Start ::::::::::::::::::::::::");
    co_await until([] { return GS::internetAvail() || GS::Inst->isReachable; }, networkPoll, Time::Real);
    co_await ChooseServer();
}

Sequence SocketHandler::ChooseServer() {
    const std::string url = getBaseUrl() + "getConfig";
    debugLog("ChooseServer CONFIG :: " + url);

    HttpResponse response = co_await Http::fetch(HttpRequest::get(url));
    // Repeats failed fetches without limit. A reply that arrives but does not decode is not
    // fetched again; it is logged below and the sequence ends.
    while (!response.ok()) {
        // Game time: unlike the rest of the link, the retry rests while the game is held.
        co_await delay(fetchRetry);
        Log::warning("Choose Server Error {}", response.error);
        response = co_await Http::fetch(HttpRequest::get(url));
    }

    try {
        DataSplit(decode(response.body));
    } catch (const std::exception& failure) {
        Log::error("The server's configuration cannot be used: {}", failure.what());
    }
}

// Follows the current `isEncrypt`: the configuration is read under the deployment's choice, later
// messages under the server's. It throws on anything but an object, so callers can look up keys
// without a check.
Json SocketHandler::decode(const std::string& text) const {
    std::optional<Json> value = parseJson(isEncrypt ? GS::Inst->AESDecrypt(text) : text);
    if (!value || !value->is_object())
        throw std::invalid_argument("the text is no JSON object");
    // Without the move this would copy the document, since `*value` is part of the optional and
    // not a local of its own.
    return std::move(*value);
}

void SocketHandler::DataSplit(const Json& document) {
    debugLog("config : ", document);
    GS& gs = *GS::Inst;
    gs.applyConfig(Config(document));
    const Config& config = gs._config;
    LogViewer::Inst->node().setActive(config.FRONTEND_LOG || isDebugLog);
    // Set only after the configuration was decoded in the old mode, and before the link opens, so
    // that no message travels in the wrong one.
    isEncrypt = !config.IS_DEV_MODE;

    // The order of the checks matters: a needed update keeps the link closed even under
    // maintenance, and `MM` postpones it to `maintenanceEnded`. `MMSFLAG` starts the timer beside
    // a link that is already opening.
    const bool updateNeeded = needsUpdate(config);
    gs.offerUpdate(updateNeeded);
    if (updateNeeded)
        return;
    if (config.MM) {
        gs.hideLoader();
        gs.startMaintananceTimer();
        // The end of the window lets a lost link reconnect, and there is none yet to reconnect.
        linkAwaitsMaintenance = true;
        return;
    }

    openLink(config);
    if (config.MMSFLAG)
        gs.startMaintananceTimer();
}

void SocketHandler::openLink(const Config& config) {
    // The address goes first, because `Init` connects at once.
    Link::Inst->setAddress(socketAddress(config));
    Init();
    if (!config.BACKGROUND_IMG.empty())
        start(Load(config.BACKGROUND_IMG));
}

void SocketHandler::maintenanceEnded() {
    // The flag is cleared as it is read, so a later window cannot run `Init` again. A second set
    // of listeners would handle each message twice, beside a second heartbeat loop.
    if (std::exchange(linkAwaitsMaintenance, false))
        openLink(GS::Inst->_config);
    // The window stopped the first connection. One that it closed comes back through the reconnection.
    else if (!GS::Inst->isSocketDisconnect)
        Connect();
}

Sequence SocketHandler::Load(std::string url) {
    const HttpResponse response = co_await Http::fetch(HttpRequest::getPicture(std::move(url)));
    if (response.ok())
        GS::Inst->setLobbyBackground(GS::getSprite(response.picture));
    else
        Log::warning("DashboardUI.Inst.BG.sprite Error {}", response.error);
}

// Listens before connecting, so that no outcome is missed. The listeners hang on the `Link` and
// not on a single connection, so a reconnection calls only `Connect`.
void SocketHandler::Init() {
    Link& link = *Link::Inst;
    listen(link.opened, [this] { TestOpen(); });
    listen(link.failed, [this] { TestError(); });
    listen(link.closed, [this] { TestClose(); });
    listen(link.received, [this](const std::string& name, const Json& payload) {
        if (name == "res")
            TestResponse(payload);
        else if (name == "hb")
            TestPong();
    });
    Connect();
    start(CheckPingPong());
}

void SocketHandler::Connect() {
    if (!isSocketConnected())
        Link::Inst->connect();
}

void SocketHandler::Close() { Link::Inst->close(); }

Sequence SocketHandler::CheckPingPong() {
    co_await delay(heartbeatStart, Time::Real);
    for (;;) {
        co_await until([this] { return isSocketConnected() && GS::internetAvail(); }, offlineHeartbeatPoll, Time::Real);
        // Cleared before the send, since `TestPong` sets it during the delay below.
        isPongReceived = false;
        Link::Inst->emitEvent("hb", Json::object());
        co_await delay(heartbeatPeriod, Time::Real);
        // Four silent beats count 1, 2, 3 and then 0 again; a reply also resets the count. Nothing
        // here closes the link.
        pingMissCounter = isPongReceived || pingMissCounter == mostMissedPings ? 0 : pingMissCounter + 1;
    }
}

Sequence SocketHandler::ReInitSocket() {
    co_await delay(reconnectionStart, Time::Real);
    // A login that succeeds meanwhile clears `onceTry`; maintenance clears it at its end, which starts afresh.
    while (GS::Inst->onceTry && !GS::isUnderMaintenance()) {
        // Each round does one thing and looks again: wait for a network, hand over to the login,
        // or connect and allow 3 seconds. A `Connect` that meets an attempt still under way leaves
        // it running.
        if (!GS::Inst->isReachable || !GS::internetAvail()) {
            co_await delay(networkPoll, Time::Real);
        } else if (isSocketConnected()) {
            // Has to precede `ReLogin`, which clears the flag again at the login screen.
            GS::Inst->isReloginCalled = true;
            ReLogin();
            co_return;
        } else {
            Connect();
            co_await delay(connectAttempt, Time::Real);
        }
    }
}

void SocketHandler::ReLogin() {
    Log::info("==============>ReLogin");
    GS& gs = *GS::Inst;
    // At the login screen no re-login is sent, so all three flags are cleared here and
    // `isLinkUsable` can hold at once.
    if (gs.currentState == UIState::Login)
        gs.isSocketDisconnect = gs.onceTry = gs.isReloginCalled = false;
    else
        gs.relogin();
}

void SocketHandler::SendData(const Json& envelope) {
    debugLog("<color=blue>[SocketIO] SEND : </color>", envelope, /*indent=*/4);
    // The encrypted form wraps the cipher text as the string `data` of an object, the same shape
    // that `TestResponse` unpacks.
    if (isEncrypt)
        Link::Inst->emitEvent("req", {{"data", GS::Inst->AESEncrypt(toText(envelope))}});
    else
        Link::Inst->emitEvent("req", envelope);
}

void SocketHandler::TestOpen() const { debugLog("[SocketIO] TestOpen"); }

void SocketHandler::TestError() const {
    debugLog("[SocketIO] TestError");
    markLinkLost();
}

void SocketHandler::TestClose() const {
    debugLog("[SocketIO] TestClose");
    markLinkLost();
}

void SocketHandler::TestResponse(const Json& payload) const {
    if (!payload.is_object())
        throw std::invalid_argument("a server message is no JSON object");
    if (!isEncrypt) {
        debugLog("<color=green>Received:::::::::::::::::::::::::::::::::::::::: </color>", payload);
        GS::OnReceiveData(payload);
        return;
    }
    const Json message = decode(checkSTRINGParseAndGetValue(payload, "data"));
    debugLog("<color=green>Received: </color>", message);
    GS::OnReceiveData(message);
}

void SocketHandler::debugLog(std::string_view marker) const {
    if (isDebugLog)
        Log::info("{}", marker);
}

void SocketHandler::debugLog(std::string_view marker, const Json& value, int indent) const {
    if (!isDebugLog)
        return;
    // Masks a copy, because the caller still sends or handles the real value. The early return
    // spares that copy when debugging is off.
    Json shown = value;
    maskTokens(shown);
    Log::info("{}{}", marker, toText(shown, indent));
}

} // namespace zorvat
