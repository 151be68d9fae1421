/*
 * Shows the public tables and keeps one seat count, ms, in step across the tabs and all rows. A
 * row reads ms back when it is pressed.
 */
#include "lobby/tables/play_table.h"

#include "hub/gs.h"
#include "lobby/tables/cell_play_table.h"

namespace zorvat {

namespace {

// Turns a tab's index into seats: 5 gives 3, and 2 gives 6.
constexpr int tabIndexBase = 8;

} // namespace

void PlayTable::InitData() {
    const auto& offer = GS::Inst->_config.PLAY_TABLE_SEATS;
    // Without a default on offer the previous choice stays.
    ms = defaultSeatCount(offer).value_or(ms);
    for (int seats = fewestSeats; seats <= mostSeats; ++seats)
        tabs->setOffered(seats, isSeatCountOffered(offer, seats));

    _parent.content().destroyChildren();
    for (const GameTableList& record : GS::Inst->_tableList)
        create<CellPlayTable>(_parent.content())->UpdatePlayResult(record);
    _parent.scrollToStart();
    // Comes after the rows are created, since it passes ms to the rows it finds.
    showSeatCount();
}

void PlayTable::onAction(std::string_view id) {
    if (const auto index = parseDigits(id))
        SelectPlayers(*index);
    else
        Component::onAction(id);
}

void PlayTable::SelectPlayers(int index) {
    playClick();
    ms = tabIndexBase - index;
    showSeatCount();
}

void PlayTable::showSeatCount() const {
    tabs->mark(ms);
    for (const auto& row : componentsUnder<CellPlayTable>(_parent.content()))
        row->showSeats(ms);
}

} // namespace zorvat
