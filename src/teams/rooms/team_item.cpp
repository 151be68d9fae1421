/*
 * Shows a team's name and badge in the lobby's strip and, on a tap, passes its id to the lobby's
 * chooseTeam.
 */
#include "teams/rooms/team_item.h"

#include "hub/gs.h"
#include "teams/rooms/vip_table_ui.h"
#include "teams/team_cell.h"

namespace zorvat {

void TeamItem::Init(const Json& team) {
    _id = checkSTRINGParseAndGetValue(team, "_id");
    teamNameTxt.setText(checkSTRINGParseAndGetValue(team, "teamName"));
    profileImg->LoadTeamIMG(badgeOf(team));
}

void TeamItem::onView() const {
    playClick();
    VipTableUI::Inst->chooseTeam(_id);
}

} // namespace zorvat
