/*
 * Builds the GAME_LOGIN request for the four login kinds and switches between splash, login screen
 * and dashboard. A button press goes to a sign-in manager or straight to GuestLogin(), while
 * LoginUser() picks the route by the session kept in GS. Each of the four request methods adds its
 * own identity keys and ends in sendLogin(), which fills in the device and version keys.
 * showLoginUI() undoes a login: it clears the session in memory and in the settings before it
 * opens the login screen.
 */
#include "login/login_ui.h"

#include "device/device_info.h"
#include "hub/gs.h"
#include "hub/product.h"
#include "lobby/alert/alert_ui.h"
#include "login/auto_login.h"
#include "login/pre_loader.h"
#include "net/link.h"
#include "platform/firebase_manager.h"
#include "platform/sign_in/apple_signin_manager.h"
#include "platform/sign_in/facebook_login_manager.h"
#include "platform/sign_in/google_login_manager.h"

namespace zorvat {

namespace {

/// In effect no limit: a sign-in takes as long as the player needs.
constexpr Seconds signInTimeout = 1000s;

bool onLoginScreen() { return GS::Inst->currentState == UIState::Login; }

/// `request` holds the keys that say who logs in; the rest is the same for every kind.
void sendLogin(std::string_view kind, Json request) {
    GS& gs = *GS::Inst;
    const std::string deviceId = DeviceInfo::Inst->uniqueId();

    request.update({{"ult", kind},
                    {"det", gs._deviceType},
                    {"DeviceId", deviceId},
                    {"SerialNumber", deviceId},
                    {"av", Product::version},
                    {"iv", Product::version},
                    {"firebaseTokenId", FirebaseManager::Inst->firebaseTokenId()}});

    // Payloads of other types wait for the lobby.
    if (gs.notificationData && checkSTRINGParseAndGetValue(*gs.notificationData, "type") == "PLAY_INVITATION")
        request["notificationData"] = *std::exchange(gs.notificationData, std::nullopt);

    // An invitation taken above has left GS by now, so a later login cannot send it twice.
    gs.SocketHandler_OnSocketEmit("GAME_LOGIN", std::move(request));
}

} // namespace

void LoginUI::onCreate() {
    loginScreen.hide();
    andoroidLoginOption.show();
    iOSLoginOption.hide();

    listen(GS::OnOpenUI, [this](const std::string& name) { OpenLoginUI(name); });
    listen(Stage::onBackKey, [] {
        if (onLoginScreen())
            AlertUI::Inst->InitExitAlert();
    });
    // A sign-in's wait has no reply to come once its link changes: a login pressed while the link was down has been
    // dropped, and one sent on a link that closes is lost with it. The screen, or the connection-lost overlay, is next.
    const auto endSignInWait = [] {
        // On other screens the overlay can stand for a different request, so it stays there.
        if (onLoginScreen())
            PreLoader::Inst->DisablePreloader();
    };
    listen(Link::Inst->opened, endSignInWait);
    listen(Link::Inst->closed, endSignInWait);
}

void LoginUI::onStart() { GS::Inst->isFromSplash = true; }

// Guest, Google and Apple raise the overlay before the call, with the long limit in place of the
// usual 10 seconds; Facebook raises none here. An unknown id goes on to the base class.
void LoginUI::OnUIBtnCLick(std::string_view id) {
    playClick();
    if (id == "guest") {
        PreLoader::Inst->EnablePreloader(signInTimeout);
        GuestLogin();
    } else if (id == "facebook") {
        FacebookLoginManager::Inst->FacebookLoginCall();
    } else if (id == "google") {
        PreLoader::Inst->EnablePreloader(signInTimeout);
        GoogleLoginManager::Inst->OnSignIn();
    } else if (id == "apple") {
        PreLoader::Inst->EnablePreloader(signInTimeout);
        AppleSigninManager::Inst->onSignInWithApple();
    } else {
        Component::onAction(id);
    }
}

void LoginUI::GuestLogin() { sendLogin("guest", {{"un", "Guest"}, {"ue", "EN"}}); }

void LoginUI::FacebookLogin() {
    sendLogin("fb", {{"un", Settings::getString("_un")},
                     {"ue", Settings::getString("_email")},
                     {"fid", Settings::getString("_fid")}});
}

void LoginUI::GoogleLogin() {
    sendLogin("gmail", {{"gid", Settings::getString("gid")},
                        {"un", Settings::getString("gun")},
                        {"ue", Settings::getString("gemail")},
                        {"pp", Settings::getString("gpp")}});
}

void LoginUI::AppleLogin() {
    sendLogin("apple", {{"aid", Settings::getString("apple_id")},
                        {"un", Settings::getString("apple_un")},
                        {"ue", Settings::getString("apple_email")}});
}

// The overlay goes up first, for the default 10 seconds; without a session showLoginUI() takes it
// down again. Google and Apple log in from the ids in the settings, while Facebook goes through
// its manager and not straight to FacebookLogin().
void LoginUI::LoginUser() {
    PreLoader::Inst->EnablePreloader();
    switch (GS::Inst->session) {
    case GameSession::None:
        return showLoginUI();
    case GameSession::Guest:
        return GuestLogin();
    case GameSession::fb:
        return FacebookLoginManager::Inst->FacebookLoginCall();
    case GameSession::gmail:
        return GoogleLogin();
    case GameSession::apple:
        return AppleLogin();
    }
}

void LoginUI::showLoginUI() {
    Log::info(">>>>>>> showLoginUI");
    PreLoader::Inst->DisablePreloader();
    AutoLogin::Inst->ended();

    GS& gs = *GS::Inst;
    // A payload still waiting would otherwise be there for the next login, perhaps another
    // player's.
    gs.notificationData.reset();
    // The session picks the provider to sign out of, so this has to run before the reset to None.
    if (gs.session == GameSession::gmail)
        GoogleLoginManager::Inst->OnSignOut();
    else if (gs.session == GameSession::fb)
        FacebookLoginManager::FacebookLogOut();
    gs.session = GameSession::None;
    Settings::set("session", static_cast<int>(gs.session));
    Settings::save();
    GS::OpenScreenUI("LoginUI");
}

void LoginUI::LoadSuccessDashboard() {
    PreLoader::Inst->DisablePreloader();
    GS::OpenScreenUI("Dashboard");
}

// Runs for each screen name announced, so any name but "LoginUI" hides the login screen, as
// "Dashboard" does. The state changes only on the way in.
void LoginUI::OpenLoginUI(std::string_view name) {
    const bool shown = name == "LoginUI";
    if (shown) {
        splashUI.setScale(0);
        GS::Inst->currentState = UIState::Login;
    }
    loginScreen.setActive(shown);
}

} // namespace zorvat
