/*
 * Ties the list of the player's teams to the info sheet, the edit sheet and the badge chooser.
 * OpenTeamInfo stores the shown team in editTeamObj, and leaving, editing and submitting take
 * their team from that copy. Editing starts a preloader and asks for the countries; onCity takes
 * the preloader down once the cities are in.
 */
#include "teams/my_team_ui.h"

#include "hub/gs.h"
#include "login/pre_loader.h"

namespace zorvat {

void MyTeamUI::init(const Json& teams) {
    browser->showTeams(teams);
    badges->makeCells();
    form->fillCapacities();
    OpenScreen(true);
}

void MyTeamUI::OpenScreen(bool isEnable) {
    if (isEnable)
        return sheet->open();
    playClick();
    // The screen destroys itself from the sheet's callback, so the closing ad comes after that and
    // not with the tap.
    sheet->close([this] { CloseScreen(); });
}

void MyTeamUI::CloseScreen() {
    destroy();
    GS::Inst->showAd(GS::Inst->_myDetail.adsPanel.myTeam);
}

void MyTeamUI::onAction(std::string_view id) {
    if (id == "close") {
        OpenScreen(false);
    } else if (id == "closeEdit") {
        playClick();
        teamEdit->close();
    } else if (id == "submitTeam") {
        onUpdateTeam();
    } else if (id == "chooseBadge") {
        badges->OpenChooseBadgeScreen(true);
    } else {
        onTeamInfoOptions(id);
    }
}

void MyTeamUI::OpenTeamInfo(const Json& team) {
    editTeamObj = team;
    // Only the owner gets the edit button.
    EditBtn.setActive(checkSTRINGParseAndGetValue(team, "ownerId") == GS::Inst->_myDetail._id);
    // Members with "io" 1 count as online: values 1, 0, 1 and a "joinedPlayerCount" of 5 show
    // "2/5".
    const auto online = std::ranges::count_if(itemsOf(member(team, "playerData")), [](const Json& player) {
        return checkINTParseAndGetValue(player, "io") == 1;
    });
    onlineTxt.setText(fmt::format("{}/{}", online, checkSTRINGParseAndGetValue(team, "joinedPlayerCount", "0")));
    teamInfo->OpenTeamInfo(team);
}

void MyTeamUI::onTeamInfoOptions(std::string_view option) {
    playClick();
    if (option == "leave") {
        GS::Inst->request("leaveTeam", aboutShownTeam());
    } else if (option == "edit") {
        // Also without a stored team, whose wait then ends by itself.
        PreLoader::Inst->EnablePreloader();
        onEditTeam();
    } else {
        Component::onAction(option);
    }
}

void MyTeamUI::leaveTeam(const Json& data) const {
    browser->remove(checkSTRINGParseAndGetValue(data, "teamId"));
    GS::Inst->showAd(GS::Inst->_myDetail.adsPanel.leaveTeam);
    teamInfo->close();
}

void MyTeamUI::onEditTeam() const {
    if (editTeamObj.is_null())
        return;
    GS::Inst->SocketHandler_OnSocketEmit("getCountry");
    // Stores the saved country, state and city, which the lists select as their answers arrive.
    form->load(editTeamObj);
    teamInfo->close();
    teamEdit->open();
}

void MyTeamUI::onCity(const Json& places) const {
    form->onCitiesValueUpdate(places);
    PreLoader::Inst->DisablePreloader();
}

void MyTeamUI::onUpdateTeam() const {
    // An incomplete form sends nothing, and the sheet stays open with its input.
    if (form->submit("editTeam", aboutShownTeam()))
        teamEdit->close();
    else
        playClick();
}

void MyTeamUI::showBadgeAd() const {
    if (!badges->pictureAd)
        GS::Inst->showAd(GS::Inst->_myDetail.adsPanel.chooseTeamPP);
}

Json MyTeamUI::aboutShownTeam() const { return {{"teamId", checkSTRINGParseAndGetValue(editTeamObj, "_id")}}; }

} // namespace zorvat
