/*
 * Maps the server's team events to the screens that show them, through one table from event name
 * to handler that teamRoutes hands out. Opening events create their screen under the dashboard,
 * which must exist. Most other handlers look at the Inst of TeamUI, MyTeamUI or both and drop the
 * payload when none is open, since a reply can outlast the screen that asked for it.
 */
#include "hub/dispatch/routes.h"
#include "hub/readers.h"
#include "lobby/alert/alert_ui.h"
#include "lobby/dashboard_ui.h"
#include "teams/my_team_ui.h"
#include "teams/team_ui.h"

namespace zorvat {

namespace {

template <class TeamScreen>
void openScreen(const Message& message) {
    create<TeamScreen>(DashboardUI::Inst->node())->init(message.data);
}

// Both screens have a browser of their own, so the results go to whichever are open, and to both
// if both are.
void onSearchResults(const Message& message) {
    if (TeamUI::Inst)
        TeamUI::Inst->browser->setPlayersSearchData(message.data);
    if (MyTeamUI::Inst)
        MyTeamUI::Inst->browser->setPlayersSearchData(message.data);
}

// Unlike search results, the details open once only: TeamUI wins when both screens are there.
void onTeamInfo(const Message& message) {
    if (TeamUI::Inst)
        TeamUI::Inst->OpenTeamInfo(message.data);
    else if (MyTeamUI::Inst)
        MyTeamUI::Inst->OpenTeamInfo(message.data);
}

void onJoined(const Message& message) {
    if (TeamUI::Inst)
        TeamUI::Inst->joinTeam(message.data);
}

void onLeft(const Message& message) {
    if (MyTeamUI::Inst)
        MyTeamUI::Inst->leaveTeam(message.data);
}

void showInvitation(const Message& message) {
    AlertUI::Inst->InitTeamInviteAlert(message.text, checkSTRINGParseAndGetValue(message.data, "teamCode"));
}

// The alert comes up even with no team screen open; only the refresh needs MyTeamUI.
void onEdited(const Message& message) {
    showInvitation(message);
    if (MyTeamUI::Inst)
        MyTeamUI::Inst->browser->refresh(message.data);
}

// The form's method is a template argument, so each instantiation is a plain function that the
// table can hold without a capture.
template <auto fill>
void fillEditForm(const Message& message) {
    if (MyTeamUI::Inst)
        std::invoke(fill, *MyTeamUI::Inst->form, message.data);
}

/// The explorer's form comes first.
template <auto fill>
void fillOpenForm(const Message& message) {
    if (TeamUI::Inst)
        std::invoke(fill, *TeamUI::Inst->form, message.data);
    else
        fillEditForm<fill>(message);
}

// Goes to the screen itself and not to its form, so fillEditForm does not fit here.
void onCities(const Message& message) {
    if (MyTeamUI::Inst)
        MyTeamUI::Inst->onCity(message.data);
}

constexpr Route routes[] = {
    {"suggestedTeams", openScreen<TeamUI>},
    {"getMyTeam", openScreen<MyTeamUI>},
    {"searchTeam", onSearchResults},
    {"teamInfo", onTeamInfo},
    {"joinTeam", onJoined},
    {"leaveTeam", onLeft},
    {"createTeam", showInvitation},
    {"editTeam", onEdited},
    {"getCountry", fillEditForm<&TeamForm::onCountry>},
    {"getStates", fillEditForm<&TeamForm::onStateValueUpdate>},
    {"getCities", onCities},
    {"onCountryChange", fillOpenForm<&TeamForm::onStateValueUpdate>},
    {"onStateChange", fillOpenForm<&TeamForm::onCitiesValueUpdate>},
};

} // namespace

Routes teamRoutes() { return routes; }

} // namespace zorvat
