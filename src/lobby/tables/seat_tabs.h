#pragma once

#include "engine/engine.h"

namespace zorvat {

/// The four tabs of a `SeatTabs` template. Their presses go to the screen that holds them.
class SeatTabs : public Component {
public:
    /// The chosen tab is lit, and is the only one that cannot be pressed.
    void mark(int chosenSeats) const;
    void setOffered(int seats, bool offered) const;

private:
    const Button& tabFor(int seats) const;

    std::vector<Button> buttons = fields<Button>("seatTab");
};

} // namespace zorvat
