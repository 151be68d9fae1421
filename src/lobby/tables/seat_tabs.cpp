/*
 * Maps seat counts to tab buttons, and marks or hides them for the screen that owns the choice.
 */
#include "lobby/tables/seat_tabs.h"

#include "lobby/tables/table_options.h"

namespace zorvat {

void SeatTabs::mark(int chosenSeats) const {
    for (int seats = fewestSeats; seats <= mostSeats; ++seats) {
        tabFor(seats).setInteractable(seats != chosenSeats);
        tabFor(seats).set("selected", seats == chosenSeats);
    }
}

void SeatTabs::setOffered(int seats, bool offered) const { tabFor(seats).setActive(offered); }

// 3 seats give index 0 and 6 give 3; at() throws for a count without a button.
const Button& SeatTabs::tabFor(int seats) const { return buttons.at(static_cast<std::size_t>(seats - fewestSeats)); }

} // namespace zorvat
