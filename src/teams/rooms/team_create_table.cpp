/*
 * Collects a wager, a seat count and a team, and requests a team table with them. An open lobby
 * with a chosen team decides the team and hides the list; otherwise the player picks from the
 * names that init loads.
 */
#include "teams/rooms/team_create_table.h"

#include "hub/gs.h"
#include "lobby/tables/table_options.h"
#include "teams/rooms/vip_table_ui.h"

namespace zorvat {

namespace {

constexpr int toastDuration = 2;

std::string lobbyTeam() { return VipTableUI::Inst ? VipTableUI::Inst->teamId : ""; }

} // namespace

void TeamCreateTable::init(const Json& teamNames) {
    std::vector<std::string> names{"Select Team"};
    // Emptied first, so that a repeated init keeps the ids in step with the names.
    teamIds.clear();
    for (const Json& team : itemsOf(teamNames)) {
        names.push_back(checkSTRINGParseAndGetValue(team, "teamName"));
        teamIds.push_back(checkSTRINGParseAndGetValue(team, "_id"));
    }
    teams.setOptions(names);
    selectTeam.setActive(lobbyTeam().empty());
    GS::Inst->_tableInfo._varient = Varient::normal;
    motion.popIn();
}

void TeamCreateTable::onAction(std::string_view id) {
    if (id == "close")
        OnCloseScreen();
    else if (id != "create")
        Component::onAction(id);
    else if (!motion.closing())
        OnPlayOptionsClick();
}

void TeamCreateTable::OnPlayOptionsClick() {
    const std::optional<std::string> teamId = chosenTeam();
    // Index 0 is the prompt, so 1 is the first real choice.
    if (players.index() < 1 || !teamId)
        return GS::ShowToastMsg("Somthing went wrong!, Please choose players and team first.", toastDuration);

    GS::CustomeEvents("createTeamTable");
    playClick();
    // "ms" counts up from the smallest table: index 1 sends fewestSeats, index 3 sends fewestSeats
    // + 2.
    GS::Inst->request("createTeamTable", {{"bv", bet->wager()},
                                          {"ms", fewestSeats + players.index() - 1},
                                          {"isQuick", isQuick.isOn() ? 1 : 0},
                                          {"gameType", normalGameType},
                                          {"teamId", *teamId}});
    AlertClose();
}

std::optional<std::string> TeamCreateTable::chosenTeam() const {
    if (std::string id = lobbyTeam(); !id.empty())
        return id;
    // teamIds has no entry for the prompt, so row 2 stands for teamIds[1].
    if (const std::string* id = entryAt(teamIds, teams.index() - 1))
        return *id;
    return std::nullopt;
}

void TeamCreateTable::AlertClose() {
    destroy();
    // The lobby goes too, if one is open.
    VipTableUI::dismiss();
}

void TeamCreateTable::OnCloseScreen() {
    playClick();
    motion.popOut([this] { destroy(); });
}

} // namespace zorvat
