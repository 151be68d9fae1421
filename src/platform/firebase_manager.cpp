/*
 * Sends analytics events to the cloud service and handles push tokens and push messages. onStart
 * listens for events and prepares the service; if that succeeds, onPrepared starts the collection,
 * fetches a token and subscribes to new tokens and messages. The service's answers are wrapped by
 * onMainThread, so they change the members on the main thread. firebaseInitialized holds back
 * events that come too early.
 */
#include "platform/firebase_manager.h"

#include "device/device_info.h"
#include "hub/analytics.h"
#include "hub/gs.h"
#include "hub/product.h"
#include "net/socket_handler.h"
#include "platform/main_thread.h"
#include "platform/sign_in/facebook_login_manager.h"

namespace zorvat {

namespace {

constexpr std::string_view tokenKey = "firebase_token";
constexpr Seconds sessionTimeout = 30min;

void storeToken(const std::string& token) {
    Settings::set(tokenKey, token);
    Settings::save();
}

// Takes only messages whose notificationData field holds a JSON object with a "type"; others leave
// gs.notificationData as it was. A PLAY_REFUNDED message that arrives in Dashboard or Play is
// shown at once and cleared again. In another state, or with another type, the payload stays in
// gs.notificationData and replaces the one before.
void onPushMessage(const CloudService::Fields& data) {
    const auto entry = data.find("notificationData");
    Log::info("Push message {}, has notificationData: {}", toText(Json(data)), entry != data.end());
    if (entry == data.end())
        return;
    const std::optional<Json> payload = parseJson(entry->second);
    if (!payload || !payload->is_object())
        return Log::warning("Dropped a push payload that is no JSON object");
    if (!payload->contains("type"))
        return;

    GS& gs = *GS::Inst;
    gs.notificationData = payload;
    const bool isPlaying = gs.currentState == UIState::Dashboard || gs.currentState == UIState::Play;
    if (isPlaying && checkSTRINGParseAndGetValue(*payload, "type") == "PLAY_REFUNDED") {
        GS::OnDialogInfo("Alert", checkSTRINGParseAndGetValue(*payload, "message"), "Ok");
        gs.notificationData.reset();
    }
}

} // namespace

void FirebaseManager::onStart() {
    listen(Analytics::onEvent, [this](std::string_view ename, const Json& obj) { CustomeEvents(ename, obj); });
    CloudService::Inst->prepare(onMainThread(*this, [this](const std::string& problem) { onPrepared(problem); }));
}

void FirebaseManager::onPrepared(const std::string& problem) {
    if (!problem.empty())
        return Log::error("Analytics and push messages are off: {}", problem);
    InitializeFirebase();
    CloudService::Inst->subscribe(onMainThread(*this, [this](const std::string& token) { firebase_token = token; }),
                                  onMainThread(*this, onPushMessage));
}

void FirebaseManager::InitializeFirebase() {
    CloudService::Inst->startCollecting({.signUpMethod = Product::name,
                                         .userId = Product::name + DeviceInfo::Inst->uniqueId(),
                                         .sessionTimeout = sessionTimeout});
    // Set after startCollecting, so CustomeEvents logs nothing before collection has begun.
    firebaseInitialized = true;

    Log::info("GET TOKEN ASYNC INIT");
    CloudService::Inst->fetchPushToken(
        onMainThread(*this, [this](const std::optional<std::string>& token) { onTokenFetched(token); }));
}

// Without a fetched token the send still goes ahead, with what firebaseTokenId returns.
void FirebaseManager::onTokenFetched(const std::optional<std::string>& token) const {
    if (token) {
        // The mask has to be in place before the next line logs the token.
        Log::mask(*token);
        Log::info("GET TOKEN ASYNC RESULT {}", *token);
        storeToken(*token);
    }
    SendFirebaseTokenToServer();
}

// A token delivered by the subscription takes precedence: it overwrites the stored one here, even
// one that onTokenFetched has just saved. Reading the token can therefore write the settings.
std::string FirebaseManager::firebaseTokenId() const {
    if (!firebase_token.empty())
        storeToken(firebase_token);
    std::string token = Settings::getString(tokenKey, "empty_token");
    // It is about to go into a request, and requests can be logged.
    Log::mask(token);
    return token;
}

void FirebaseManager::SendFirebaseTokenToServer() const {
    // Comes before the connection check, so a newly delivered token is stored even while the
    // socket is down.
    const std::string token = firebaseTokenId();
    if (!token.empty() && SocketHandler::Inst->isSocketConnected())
        GS::Inst->SocketHandler_OnSocketEmit("saveFirebaseTokenId", {{"firebaseTokenId", token}});
}

void FirebaseManager::CustomeEvents(std::string_view ename, const Json& obj) const {
    if (GS::Inst->deployment._server != ChooseSERVER::Live || !GS::internetAvail() || !firebaseInitialized)
        return;
    CloudService::Fields parameters;
    // The whole object becomes the text of a single "data" field: an object with two members still
    // gives one parameter.
    if (!obj.empty())
        parameters["data"] = toText(obj);
    CloudService::Inst->logEvent(ename, parameters);
    // Only the event's name is passed on here, without its data.
    if (FacebookLoginManager::Inst)
        FacebookLoginManager::sendCustomEvent(ename);
}

} // namespace zorvat
