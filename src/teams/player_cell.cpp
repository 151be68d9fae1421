/*
 * Fills a member's row from JSON and asks for that member's profile on a tap.
 */
#include "teams/player_cell.h"

#include "hub/gs.h"

namespace zorvat {

void PlayerCell::Init(const Json& player, bool myRow) {
    row.set("mine", myRow);
    // The player's own row can't be tapped, so it sends no profile request.
    myProfile.setInteractable(!myRow);
    _id = checkSTRINGParseAndGetValue(player, "_id");
    usernameTxt.setText(checkSTRINGParseAndGetValue(player, "userName"));
    profileImg->LoadIMG(checkSTRINGParseAndGetValue(player, "pp"));
    userchipTxt.setText(GS::FormatNumber(checkLONGParseAndGetValue(player, "chips")));
}

void PlayerCell::OnProfileViewClick() const {
    playClick();
    GS::Inst->request("userProfile", {{"userId", _id}});
}

} // namespace zorvat
