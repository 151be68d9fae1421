/*
 * Fills one row of the result popup from its entry; a rank without a sprite leaves the tag as it
 * was, and "mine" marks the local player's seat.
 */
#include "table/result/winner_player_cell.h"

#include "hub/gs.h"
#include "table/play_ui.h"

namespace zorvat {

void WinnerPlayerCell::Init(const Json& entry, int rank) {
    si = checkINTParseAndGetValue(entry, "si");
    player->LoadIMG(checkSTRINGParseAndGetValue(entry, "pp"));
    playerName.setText(checkSTRINGParseAndGetValue(entry, "name"));
    playerChips.setText(GS::FormatNumber(checkLONGParseAndGetValue(entry, "won")));
    if (const Sprite* badge = entryAt(PlayUI::Inst->WinnerSprites, rank))
        winnerTag.setSprite(*badge);
    node().set("mine", si == GS::Inst->_myDetail.si);
}

} // namespace zorvat
