#pragma once

#include "hub/img_loader.h"
#include "hub/json.h"

namespace zorvat {

/// One seat of a room. It starts free.
class RoomSeat : public View<RoomSeat> {
public:
    /// Puts it at its place round a table of `count` seats.
    void place(int index, int count, std::function<void()> onTap) const;
    void showTaken(const Json& player) const;
    void showFree() const;

private:
    void onCreate() override { showFree(); }

    Button seatBtn{this, "seatBtn"};
    Attached<IMGLoader> takenView{this, "takenView"};
    const Sprite placeholder = takenView->profileSprite();
};

} // namespace zorvat
