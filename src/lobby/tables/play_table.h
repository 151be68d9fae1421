#pragma once

#include "lobby/tables/seat_tabs.h"
#include "lobby/tables/table_options.h"

namespace zorvat {

/// The lobby's list of public tables. Every tier is offered with every seat count.
class PlayTable : public Screen<PlayTable> {
public:
    /// Rebuilds the tabs and the rows from the hub's configuration and table list.
    void InitData();
    /// A tab passes 8 minus its seat count.
    void SelectPlayers(int index);

    /// The chosen seat count.
    int ms = fewestSeats;

private:
    void onAction(std::string_view id) override;
    void showSeatCount() const;

    Attached<SeatTabs> tabs{this, "tabs"};
    ScrollView _parent{this, "_parent"};
};

} // namespace zorvat
