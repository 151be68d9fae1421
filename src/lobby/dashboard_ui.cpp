/*
 * Keeps the lobby alive for the whole run and shows or collapses it as screens change.
 * OpenDashboardUI handles each screen name: "Dashboard" leads to show, which refreshes everything
 * from GS, and any other name flattens the lobby. The remaining methods copy the player's record
 * into labels, and other screens call some of them after changing that record.
 */
#include "lobby/dashboard_ui.h"

#include "hub/gs.h"
#include "lobby/profile/profile_ui.h"
#include "lobby/tables/play_table.h"
#include "login/maintenance_ui.h"
#include "login/pre_loader.h"
#include "rewards/promotions/promotional_ui.h"
#include "table/play_ui.h"
#include "table/s_player.h"

namespace zorvat {

void DashboardUI::onCreate() {
    OpenDashboardUI({});
    create<PlayTable>(playTableList);
    stowTableList();
    closeBonusZone();
    showFreeSpinReady(true);

    listen(MaintenanceUI::onNotice, [this](std::string_view text) { maintanaceTxt.setText(text); });
    // A refused store request frees the button; the errors of other requests leave it waiting.
    listen(GS::OnErrorReply, [this](const std::string& event) {
        if (event == "buyChat")
            storeClicked = false;
    });
}

void DashboardUI::onEnable() {
    // The task is kept so that onDisable can cancel it; screen changes are followed only while the
    // lobby is enabled.
    screenSwitch = listen(GS::OnOpenUI, [this](const std::string& name) { OpenDashboardUI(name); });
}

void DashboardUI::OpenDashboardUI(std::string_view name) {
    if (name == "Dashboard")
        return show();
    ParticlesObj.hide();
    // Flattened to zero height and not deactivated, as disabling would cancel the listener that
    // brings the lobby back.
    node().setScale({1, 0});
}

void DashboardUI::show() {
    GS& gs = *GS::Inst;
    Deck2Option.setActive(gs._config.deck2Option);
    teamTableOption.setActive(gs._config.teamOption);
    myTeamSeachOption.setActive(gs._config.teamOption);
    PreLoader::Inst->DisablePreloader();
    node().setScale(1);

    // From here on, PlayUI::AddBuddyRequestArrive may open a popup for a new request instead of
    // only counting it.
    gs.currentState = UIState::Dashboard;
    DashboardDataUI();
    ImageUpdate();
    gs.isFromSplash = false;
    FIRED();
    PromotionalUI::maybeShow(node());

    ParticlesObj.show();
    GenerateiTweePaths();
    PlayUI::destroyCustomChat();
    UpdateFriendRequestNotification();
    EnableDisableCircleAnim(true);
}

// Chips can show in up to four places: the header, the table list, an open profile and the
// player's seat. The last two are skipped when absent.
void DashboardUI::DashboardDataUI() {
    const PlayerDetail& me = GS::Inst->_myDetail;
    _userName.setText(GS::FirstLetterToUpper(me.username));
    showChips(me.chips);
    if (const Ref<ProfileUI> profile = ProfileUI::own())
        profile->showMyDetail();
    if (const Ref<SPlayer> seat = PlayUI::Inst ? PlayUI::Inst->localSeat() : nullptr) {
        seat->_player.chips = me.chips;
        seat->ShowPlayerChip();
    }
}

void DashboardUI::showChips(std::int64_t chips) {
    const std::string text = GS::FormatNumber(chips);
    _userChip.setText(text);
    _userPlayTableChip.setText(text);
}

void DashboardUI::ImageUpdate() { profilePic->LoadIMG(GS::Inst->_myDetail.profilePicUrl); }

void DashboardUI::UpdateFriendRequestNotification() {
    const int count = GS::Inst->_myDetail.pendingFRequestCount;
    friendRequestCountTxt.setText(std::to_string(count));
    // The label's parent is the badge itself, so a count of 0 hides the whole badge and not just
    // its number.
    friendRequestCountTxt.parent().setActive(count > 0);
}

void DashboardUI::EnableDisableCircleAnim(bool enable) {
    for (const Node& animator : BGs)
        animator.set("playing", enable);
}

void DashboardUI::LoadSuccessPlay() {
    PreLoader::Inst->DisablePreloader();
    GS::OpenScreenUI("PlayUI");
}

} // namespace zorvat
