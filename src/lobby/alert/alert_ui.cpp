#include "lobby/alert/alert_ui.h"

#include "hub/gs.h"
#include "lobby/dashboard_ui.h"
#include "login/pre_loader.h"
#include "net/socket_handler.h"
#include "table/play_ui.h"

namespace zorvat {

namespace {

constexpr Seconds fadeTime = 0.3s;
constexpr Seconds leaveGuardTime = 2s;

} // namespace

void AlertUI::InitAlert(std::string_view message) {
    Msg.setText(message);
    OpenAlert(bgAlert);
}

void AlertUI::InitFreeChipsAlert(std::string_view message) {
    Msg.setText(message);
    OpenAlert(getFreeChipsAlert);
}

void AlertUI::InitExitAlert() {
    ExitTxt.setText("Are you sure?\nYou want to quit the game!");
    OpenAlert(exitAlert);
    // The back key is the way out of any wait on the login screen, the sign-in's long one too, so this question
    // stands in front of the busy overlay until it closes.
    node().bringToFront();
}

void AlertUI::InitTableExitAlert() {
    ExitTxt.setText("Are you sure you want to leave!");
    OpenAlert(exitAlert);
}

void AlertUI::InitTeamInviteAlert(std::string_view message, std::string_view teamCode) {
    teamInviteTxt.setText(message);
    teamcodeTxt.setText(teamCode);
    OpenAlert(teaminviteAlert);
}

void AlertUI::InitNetworkPopupAlert() { OpenAlert(networkPopupAlert); }

void AlertUI::OpenAlert(const Node& panel) {
    // What the player has just dismissed must neither come back nor take the new panel with it.
    if (closing.running())
        CloseAlert();

    panel.show();
    node().setScale(1);
    _BG.setAlpha(0);
    _BG.tween().fade(1).over(fadeTime);
}

void AlertUI::CloseAlert() {
    _BG.stopTweens();
    _BG.setAlpha(0);
    for (const Node& panel : {bgAlert, getFreeChipsAlert, exitAlert, teaminviteAlert, networkPopupAlert})
        panel.hide();
    node().setScale(0);
    // The other questions stay behind the busy overlay, which keeps them from a second answer while one is out.
    if (PreLoader::Inst)
        node().stackBefore(PreLoader::Inst->node());
}

void AlertUI::fadeOut() {
    if (!closing.running())
        closing = _BG.tween().fade(0).over(fadeTime).then([this] { CloseAlert(); });
}

void AlertUI::OnAlertBtnClick(std::string_view id) {
    playClick();
    if (id == "close") {
        fadeOut();
    } else if (id == "freechips" || id == "store") {
        fadeOut();
        DashboardUI::Inst->OnDashboardBtnClick(id);
    } else if (id == "closeAlertTeamPopup") {
        fadeOut();
        after(fadeTime, showAd);
    } else if (id == "leave") {
        leave();
    } else if (id == "reconnect") {
        reconnect();
    } else if (id == "invite") {
        invite();
    } else if (id == "teamcodeTxt") {
        GS::CopyToClipboard(teamcodeTxt.text());
    } else {
        Component::onAction(id);
    }
}

void AlertUI::leave() {
    // The panel asks either of two questions.
    if (contains(ExitTxt.text(), "quit"))
        return Stage::quit();
    if (std::exchange(isTap, true))
        return;

    after(leaveGuardTime, [this] { ResetTap(); });
    GS::Inst->request(PlayUI::Inst->localSeat() ? "leaveTable" : "leaveRoom");
}

void AlertUI::reconnect() {
    if (!GS::internetAvail())
        return;
    PreLoader::Inst->EnablePreloader();
    if (!SocketHandler::Inst->isSocketConnected())
        GS::Inst->onceTry = false;
    CloseAlert();
}

void AlertUI::invite() const {
    GS::Inst->share(fmt::format("<b>Team Invitation</b> \n <b>{}</b> Hey, Copy my team code to join the team and get a "
                                "more exclusive gameplay experience or download now.{}",
                                teamcodeTxt.text(), GS::Inst->getShareRateUrl()));
}

void AlertUI::showAd() { GS::Inst->showAd(GS::Inst->_myDetail.adsPanel.createTeam); }

} // namespace zorvat
