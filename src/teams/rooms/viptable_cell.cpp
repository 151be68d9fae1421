/*
 * Shows one room's wager and seats and lets the player ask for a seat. setData builds the seats
 * once, updateCell then changes them one at a time, and a full room is marked as started, shrinks
 * and removes itself.
 */
#include "teams/rooms/viptable_cell.h"

#include "hub/gs.h"
#include "lobby/alert/alert_ui.h"
#include "lobby/tables/table_options.h"
#include "teams/rooms/vip_table_ui.h"

namespace zorvat {

namespace {

constexpr Seconds startedTime = 0.8s;
constexpr Seconds shrinkTime = 0.4s;

} // namespace

void viptableCell::setData(const Json& room) {
    _id = checkSTRINGParseAndGetValue(room, "_id");
    teamId = checkSTRINGParseAndGetValue(room, "teamId");
    bv = checkLONGParseAndGetValue(room, "bv");
    bootAmount.setText(GS::FormatNumber(bv));
    gameType.setText("CLASSIC");

    makeSeats(checkINTParseAndGetValue(room, "ms"));
    // Seats go by position in "pi"; an entry without "si" leaves its seat free. If the second of
    // three entries lacks it, seats 0 and 2 are taken.
    for (int index = 0; const Json& entry : itemsOf(member(room, "pi"))) {
        if (const auto* seat = entryAt(players, index++); seat && entry.contains("si"))
            (*seat)->showTaken(entry);
    }
}

void viptableCell::makeSeats(int count) {
    // A count outside the limits makes no seats, so later seat lookups find nothing.
    if (count < fewestSeats || count > mostSeats)
        return;
    for (int index = 0; index < count; ++index) {
        players.push_back(create<RoomSeat>(playersObj));
        players.back()->place(index, count, [this, index] { takeSeat(index); });
    }
}

void viptableCell::updateCell(const Json& room) {
    if (const Json& user = member(room, "user"); user.is_object())
        updateSeat(user);
    if (checkBOOLParseAndGetValue(room, "full"))
        popingCell();
}

void viptableCell::updateSeat(const Json& user) const {
    const auto* seat = entryAt(players, checkINTParseAndGetValue(user, "si"));
    if (!seat)
        return;
    // An update with both keys fills the seat; one with "si" but no "pp" frees it.
    if (user.contains("si") && user.contains("pp"))
        (*seat)->showTaken(user);
    else
        (*seat)->showFree();
}

void viptableCell::popingCell() {
    // The visible mark doubles as a flag, so a "full" update followed by popCell starts only one
    // exit.
    if (startedObj.active())
        return;
    startedObj.show();
    // Stays at full size for 0.8 s and is gone after 1.2 s.
    node().tween().scale(0).delay(startedTime).over(shrinkTime).ease(Ease::OutBack).then([this] { removeCell(); });
}

void viptableCell::removeCell() {
    destroy();
    if (VipTableUI::Inst)
        VipTableUI::Inst->checkChild();
}

void viptableCell::takeSeat(int seatIndex) {
    // A room without an id can't be requested, so a tap removes its cell.
    if (_id.empty())
        removeCell();
    else if (bv >= GS::Inst->_myDetail.chips)
        AlertUI::Inst->InitAlert("You don't have sufficient coins to play the table, Please choose another one.");
    else
        GS::Inst->request("takePlace", {{"tbId", _id}, {"teamId", teamId}, {"seatIndex", seatIndex}});
}

} // namespace zorvat
