#include "login/auto_login.h"

#include "hub/gs.h"
#include "lobby/settings/setting_ui.h"
#include "login/login_ui.h"
#include "login/pre_loader.h"
#include "net/link.h"

namespace zorvat {

void AutoLogin::onCreate() {
    listen(Link::Inst->opened, [this] { ++links; });
    // No reply comes over a link that has gone; the next link's login decides.
    listen(Link::Inst->closed, [this] { waiting.cancel(); });
    listen(GS::OnErrorReply, [this](const std::string& event) {
        if (event == "GAME_LOGIN")
            endOnTheLoginScreen();
    });
}

int AutoLogin::openLink() const { return Link::Inst->isOpen() ? links : 0; }

void AutoLogin::logIn() {
    const int link = openLink();
    if (link != 0 && link == loginLink)
        return;
    if (link == 0) {
        // The login's own overlay and time-out, so that the start's ends; the login waits for the link.
        PreLoader::Inst->EnablePreloader();
        if (GS::Inst->session == GameSession::None)
            LoginUI::showLoginUI();
        return;
    }
    loginLink = link;
    // The busy overlay's time, in game time like it, so that a sign-in screen of the network holds it too.
    waiting = after(PreLoader::requestTimeout, [this] { endOnTheLoginScreen(); });
    LoginUI::LoginUser();
}

void AutoLogin::ended() {
    waiting.cancel();
    GS& gs = *GS::Inst;
    // A player who is logged out waits for no table.
    gs.isRejoin = false;
    // Over an open link the reconnection that asked for the login is over; a lost one has started the next.
    if (Link::Inst->isOpen() && std::exchange(gs.isReloginCalled, false))
        gs.isSocketDisconnect = gs.onceTry = false;
}

void AutoLogin::endOnTheLoginScreen() {
    ended();
    PreLoader::Inst->DisablePreloader();
    if (GS::Inst->currentState != UIState::Login) {
        SettingUI::Inst->OpenScreen(false);
        GS::OpenScreenUI("LoginUI");
    }
}

} // namespace zorvat
