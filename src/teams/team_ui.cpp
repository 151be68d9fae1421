/*
 * Routes the explorer's button presses, and the data given to init and joinTeam, to the browser,
 * the form, the badge chooser and the info popup. An id passes through onAction, then
 * OnUIBtnClick, then the base class. The code of the team last opened in the info popup is kept
 * for the join request that may follow.
 */
#include "teams/team_ui.h"

#include "hub/gs.h"
#include "lobby/alert/alert_ui.h"
#include "platform/ads/ads_manager.h"
#include "teams/team_cell.h"

namespace zorvat {

void TeamUI::onCreate() {
    selectTab(Join);
    joinCodeField.onSubmit([this] { OnUIBtnClick("joinTeamViaCode"); });
}

void TeamUI::init(const Json& data) {
    browser->showTeams(member(data, "suggested"));
    if (data.contains("suggested"))
        badges->makeCells();
    form->onCountry(member(data, "countries"));
    if (data.contains("capacityWatchAd"))
        form->fillCapacities();
    OpenScreen(true);
}

void TeamUI::OpenScreen(bool isEnable) {
    if (isEnable)
        return sheet->open();
    playClick();
    // The sheet ignores a close while it is closing, so CloseScreen runs once, when the slide is
    // over.
    sheet->close([this] { CloseScreen(); });
}

void TeamUI::CloseScreen() {
    destroy();
    // After destroy() only GS is used, no member of this screen.
    GS::Inst->showAd(GS::Inst->_myDetail.adsPanel.exploreTeam);
}

void TeamUI::directClose() {
    sheet->close([this] { destroy(); });
}

// The ids named here bypass the click in OnUIBtnClick, since closing, joining and creating each
// play it themselves.
void TeamUI::onAction(std::string_view id) {
    if (id == "close")
        OpenScreen(false);
    else if (id == "joinTeam")
        onTeamJoin();
    else if (id == "submitTeam")
        onCreateTeam();
    else if (id == "chooseBadge")
        badges->OpenChooseBadgeScreen(true);
    else
        OnUIBtnClick(id);
}

void TeamUI::OnUIBtnClick(std::string_view id) {
    playClick();
    if (id == "join")
        selectTab(Join);
    else if (id == "search")
        selectTab(Search);
    else if (id == "create")
        selectTab(Create);
    else if (id == "joinTeamViaCode")
        joinByCode();
    else
        Component::onAction(id);
}

void TeamUI::selectTab(Tab tab) const {
    // The current tab's button is disabled. Join and Search share the browser and differ only in
    // the row above it.
    for (const Tab other : {Join, Search, Create})
        optionsImgs.at(other).setInteractable(other != tab);
    joinRow.setActive(tab == Join);
    browser->showSearchRow(tab == Search);
    browser->node().setActive(tab != Create);
    form->node().setActive(tab == Create);
}

void TeamUI::OpenTeamInfo(const Json& team) {
    teamCode = checkSTRINGParseAndGetValue(team, "teamCode", "1");
    activityTxt.setMarkup(GS::CalculateActivity(winRateOf(team)));
    teamInfo->OpenTeamInfo(team);
}

void TeamUI::onTeamJoin() const {
    GS::Inst->request("joinTeam", {{"code", teamCode}, {"teamType", 0}});
    teamInfo->dismiss();
}

void TeamUI::joinByCode() const {
    if (trimmed(joinCodeField.text()).empty())
        return;
    GS::Inst->request("joinTeam", {{"code", joinCodeField.text()}});
    joinCodeField.setText("");
}

void TeamUI::joinTeam(const Json& data) const {
    browser->removeFromTab(checkSTRINGParseAndGetValue(data, "teamId"));
    // After onTeamJoin the popup is already closing, so this does not dismiss it or click a second
    // time.
    if (teamInfo->isFullyShown())
        teamInfo->dismiss();
    AlertUI::Inst->InitTeamInviteAlert(
        "Success, Team has been joined successfully. Do you want to share your expressions with your friends.",
        checkSTRINGParseAndGetValue(data, "teamCode"));
}

void TeamUI::onCreateTeam() {
    playClick();
    // An incomplete form keeps the sheet open. Otherwise it closes without waiting for an answer.
    if (form->submit("createTeam"))
        directClose();
}

void TeamUI::showBadgeAd() const {
    const PlayerDetail& me = GS::Inst->_myDetail;
    // With chooseTeamPP at 30, a draw of 30 passes and 31 does not.
    if (!badges->badgeUpload && Chance::range(0, 100) <= me.adsPanel.chooseTeamPP && me.ad)
        AdsManager::Inst->showInterstitialAd();
}

} // namespace zorvat
