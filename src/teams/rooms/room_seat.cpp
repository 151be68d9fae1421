#include "teams/rooms/room_seat.h"

#include "hub/readers.h"

namespace zorvat {

void RoomSeat::place(int index, int count, std::function<void()> onTap) const {
    node().set("index", index);
    node().set("count", count);
    seatBtn.onClick(std::move(onTap));
}

void RoomSeat::showTaken(const Json& player) const {
    // The last occupant's picture must not stand in while this one loads.
    takenView->LoadedImage(placeholder);
    takenView->LoadIMG(checkSTRINGParseAndGetValue(player, "pp"), checkINTParseAndGetValue(player, "isRobot") == 1);
    takenView->node().show();
    seatBtn.hide();
}

void RoomSeat::showFree() const {
    takenView->node().hide();
    seatBtn.show();
}

} // namespace zorvat
