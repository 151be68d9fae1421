/*
 * Collects wager, seat count and speed for a private table and sends them through the reward gate.
 * Creating destroys the popup at once, while closing plays the pop-out first.
 */
#include "lobby/tables/create_table.h"

#include "hub/gs.h"

namespace zorvat {

void CreateTable::onCreate() {
    motion.popIn();
    // Selects the first tab, so the popup starts with 3 seats, the tab marked to match.
    GS::Inst->_tableInfo._varient = Varient::normal;
    onSelectPlayer(0);
}

void CreateTable::onAction(std::string_view id) {
    // Drops presses during the pop-out, so a table cannot be requested from a closing popup.
    if (motion.closing())
        return;
    if (id == "create")
        OnPlayOptionsClick();
    else if (id == "close")
        OnCloseScreen();
    else if (const auto index = parseDigits(id))
        onSelectPlayer(*index);
    else
        Component::onAction(id);
}

void CreateTable::onSelectPlayer(int index) {
    playClick();
    // Index 2 gives 3 + 2 = 5 seats.
    _selectedPlayer = fewestSeats + index;
    tabs->mark(_selectedPlayer);
}

void CreateTable::OnPlayOptionsClick() {
    playClick();
    // Binds the current values by copy, because the action may run as a video's reward after
    // destroy().
    createTableBtn->pass(std::bind_front(onCreateTable, bet->wager(), _selectedPlayer, isQuick.isOn()));
    destroy();
}

void CreateTable::onCreateTable(int wager, int seats, bool quick) {
    GS::CustomeEvents("CreatePrivateTable");
    // "_ip" tells of the previous table, not of the new one.
    GS::Inst->request("createPrivateTable", {{"bv", wager},
                                             {"ms", seats},
                                             {"_ip", GS::Inst->isPrivate ? 1 : 0},
                                             {"isQuick", quick ? 1 : 0},
                                             {"gameType", normalGameType}});
}

void CreateTable::OnCloseScreen() {
    playClick();
    motion.popOut([this] { destroy(); });
}

} // namespace zorvat
