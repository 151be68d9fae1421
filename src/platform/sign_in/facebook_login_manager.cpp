/*
 * Signs the player in with Facebook and handles invitations, shares, likes and app events. A login
 * runs from FacebookLoginCall, by way of onLoginAnswer if the player is not logged in yet, to
 * queryProfile and onProfile, which stores the profile and hands over to LoginUI. The number of
 * the open link travels along that path, so an answer meant for an earlier link can be told apart.
 */
#include "platform/sign_in/facebook_login_manager.h"

#include "engine/core/qt_text.h"
#include "hub/gs.h"
#include "hub/product.h"
#include "login/auto_login.h"
#include "login/login_ui.h"
#include "login/pre_loader.h"
#include "platform/main_thread.h"

#include <QUrl>

namespace zorvat {

namespace {

using Reply = SocialNetwork::Reply;

constexpr int cancelToastDuration = 2;

SocialNetwork& network() { return *SocialNetwork::Inst; }

// Text that does not parse becomes a default Json value instead of an error.
Json jsonOf(const Reply& reply) { return parseJson(reply.text).value_or(Json()); }

// A null field becomes an empty string; other values lose the quotation marks around their text.
std::string unquoted(const Json& value) { return value.is_null() ? "" : trimmed(textOf(value), "\""); }

// Only a link whose query contains request_ids is reported: "request_ids=12" sends the event,
// "page=2" sends nothing.
void onOpeningLink(const std::string& address) {
    if (QUrl(toQt(address)).query().contains("request_ids"))
        FacebookLoginManager::sendCustomEvent("isDeeped");
}

// A link of 0 counts as none. A profile asked for under link 3 is dropped if link 4 is open by the
// time it comes, so it cannot start a login on a link that did not ask for it.
void onProfile(int link, const Reply& reply) {
    const Json profile = jsonOf(reply);
    if (member(profile, "id").is_null() || member(profile, "name").is_null())
        return Log::warning("The social network sent no profile. {}", reply.error);
    // A later link's login reads the profile again.
    if (link == 0 || link != AutoLogin::Inst->openLink())
        return Log::info("The social network's profile came for a link that has gone");

    // The picture and email may be missing; they are then stored as empty strings, which replace
    // the values of an earlier account. All four are saved before the login goes on.
    Settings::set("_un", unquoted(member(profile, "name")));
    Settings::set("_fpp", unquoted(member(member(member(profile, "picture"), "data"), "url")));
    Settings::set("_email", unquoted(member(profile, "email")));
    Settings::set("_fid", unquoted(member(profile, "id")));
    Settings::save();
    LoginUI::FacebookLogin();
}

// The server is told of successful shares only.
void onShared(const Reply& reply) {
    if (reply.succeeded())
        GS::Inst->SocketHandler_OnSocketEmit("CFSB");
}

void onLikes(const Reply& reply) {
    Log::info("Facebook Like Resonse {}", reply.error);
    if (!reply.succeeded())
        return;
    Log::info("{}", reply.text);
    Log::info("Facebook Like Done");
}

} // namespace

// If the network is already initialized, only the activation is reported. Otherwise the second
// callback stops the game clock while the game is covered and sets it back to scale 1 afterwards.
void FacebookLoginManager::onCreate() {
    if (network().isInitialized())
        return network().reportActivation();
    network().initialize(GS::Inst->deployment.facebookAppId, onMainThread(*this, [this] { onInitialized(); }),
                         onMainThread(*this, [](bool covered) { Clock::setScale(covered ? 0 : 1); }));
}

void FacebookLoginManager::onInitialized() {
    if (!network().isInitialized())
        return Log::warning("Failed to Initialize the Facebook SDK");
    network().reportActivation();
    network().openingLink(onMainThread(*this, onOpeningLink));
}

void FacebookLoginManager::FacebookLoginCall() {
    PreLoader::Inst->EnablePreloader();
    // The profile answers the login of the link that asked for it.
    const int link = AutoLogin::Inst->openLink();
    if (network().isLoggedIn())
        queryProfile(link);
    else
        network().logIn(perms, onMainThread(*this, [this, link] { onLoginAnswer(link); }));
}

// The answer carries no result, so the login state itself decides.
void FacebookLoginManager::onLoginAnswer(int link) {
    if (network().isLoggedIn())
        return queryProfile(link);
    GS::ShowToastMsg("User cancel facebook login.", cancelToastDuration);
    LoginUI::showLoginUI();
}

void FacebookLoginManager::queryProfile(int link) {
    network().query("me?fields=id,name,email,picture.width(600).width(600)",
                    onMainThread(*this, [link](const Reply& reply) { onProfile(link, reply); }));
}

void FacebookLoginManager::FacebookLogOut() {
    if (network().isLoggedIn())
        network().logOut();
}

void FacebookLoginManager::GetUserFriend() {
    network().inviteFriends("Hi, Let's play zorvat multiplayer game together on private table.",
                            onMainThread(*this, [](const Reply& reply) { Log::info("{}", reply.text); }));
}

void FacebookLoginManager::Share() {
    network().share({.address = GS::Inst->getShareRateUrl(),
                     .title = Product::name,
                     .description = "Stunning animation and graphics,Must try it."},
                    onMainThread(*this, onShared));
}

void FacebookLoginManager::CheckUserLikes() {
    network().query("/me/likes/" + GS::Inst->deployment.facebookPageId, onMainThread(*this, onLikes));
}

void FacebookLoginManager::sendCustomEvent(std::string_view eventName, const SocialNetwork::Parameters& parameters) {
    Log::info("META sendCustomEvent :::::: {}", eventName);
    network().logEvent(eventName, parameters);
}

// Appends without emptying Friends or looking for duplicates: two answers of 3 entries leave 6.
void FacebookLoginManager::onFriends(const Reply& reply) {
    Log::info("{}", reply.text);
    const Json answer = jsonOf(reply);
    std::ranges::copy(itemsOf(member(answer, "data")), std::back_inserter(Friends));
}

} // namespace zorvat
