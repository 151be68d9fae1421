/*
 * Fills one row of the table list from its record and requests a seat when it is pressed.
 * UpdatePlayResult has to come first, since the request sends the ID and bv that it stores.
 */
#include "lobby/tables/cell_play_table.h"

#include "hub/gs.h"
#include "lobby/tables/play_table.h"

namespace zorvat {

void CellPlayTable::UpdatePlayResult(const GameTableList& record) {
    ID = record._id;
    bv = record._bootValue;
    activePlayers.setText(std::to_string(record._activePlayer));
    Title.setText(record._tableName);
    bootAmount.setText(GS::FormatNumber(bv));
    circle.setTint(GS::HexToColor(record.circleColor));
    titleLabel.set("color", GS::HexToColor(record.titleColor));
    BootAmountLbl.set("color", GS::HexToColor(record.bootAmountLblColor));
}

void CellPlayTable::OnPlayTableClick() const {
    // The seat count is read from the list screen at the press, not kept in the row.
    GS::Inst->request(
        "selectTableAndJoin",
        {{"_id", ID}, {"bv", bv}, {"ms", PlayTable::Inst->ms}, {"gameType", normalGameType}, {"isQuick", 0}});
}

} // namespace zorvat
