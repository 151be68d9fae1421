/*
 * Fills the popup from one team's JSON before sliding it in from the player's point of view, and
 * shuts it on the close button.
 */
#include "teams/team_info.h"

#include "hub/gs.h"
#include "teams/player_cell.h"
#include "teams/team_cell.h"

namespace zorvat {

void TeamInfo::OpenTeamInfo(const Json& team) {
    open();
    teamNameTxt.setText(checkSTRINGParseAndGetValue(team, "teamName"));
    // A team with 5 of 50 places taken reads "5/50".
    playerCapacityTxt.setText(checkSTRINGParseAndGetValue(team, "joinedPlayerCount", "0") + "/" +
                              checkSTRINGParseAndGetValue(team, "playerCapacity", "0"));
    successTxt.setText(successOf(team));
    teamPP->LoadTeamIMG(badgeOf(team));

    const auto members = itemsOf(member(team, "playerData"));
    teamInfoContainer.show<PlayerCell>(
        std::vector<Json>(members.begin(), members.end()), [](PlayerCell& cell, const Json& player) {
            // The flag is true for the row whose _id is the player's own.
            cell.Init(player, checkSTRINGParseAndGetValue(player, "_id") == GS::Inst->_myDetail._id);
        });
    teamInfoContainer.scrollToStart();
}

void TeamInfo::dismiss() {
    playClick();
    close();
}

// Ids not known here go on to the base class, so none is swallowed.
void TeamInfo::onAction(std::string_view id) {
    if (id == "close")
        dismiss();
    else
        Component::onAction(id);
}

} // namespace zorvat
