#pragma once

#include "teams/rooms/room_seat.h"

namespace zorvat {

/// One room of the team-table lobby, with its seats.
class viptableCell : public View<viptableCell> {
public:
    static std::vector<std::string> templates() { return {"VipTableCell"}; }

    void setData(const Json& room);
    void updateCell(const Json& room);
    /// Marks the room as started, and then takes it away.
    void popingCell();
    void takeSeat(int seatIndex);

    std::string _id;

private:
    void onCreate() override { startedObj.hide(); }
    void makeSeats(int count);
    void updateSeat(const Json& user) const;
    void removeCell();

    Node playersObj{this, "playersObj"};
    Label bootAmount{this, "bootAmount"};
    Label gameType{this, "gameType"};
    Node startedObj{this, "startedObj"};
    std::string teamId;
    std::int64_t bv = 0;
    std::vector<Ref<RoomSeat>> players;
};

} // namespace zorvat
