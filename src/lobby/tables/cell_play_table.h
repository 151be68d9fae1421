/*
 * A row that joins the labels of a table record to the values its join request needs.
 */
#pragma once

#include "engine/engine.h"
#include "hub/records.h"

namespace zorvat {

/// One tier of the table list.
class CellPlayTable : public View<CellPlayTable> {
public:
    void UpdatePlayResult(const GameTableList& record);
    // Hands the count to the template as a property; PlayTable calls it whenever its choice
    // changes.
    void showSeats(int seats) const { table.set("seats", seats); }
    void OnPlayTableClick() const;

private:
    void onAction(std::string_view id) override { id == "playTable" ? OnPlayTableClick() : Component::onAction(id); }

    Label activePlayers{this, "activePlayers"};
    Label Title{this, "Title"};
    Label bootAmount{this, "bootAmount"};
    Picture circle{this, "circle"};
    Node titleLabel{this, "titleLabel"};
    Node BootAmountLbl{this, "BootAmountLbl"};
    Node table{this, "table"};
    std::string ID;
    // The raw amount for the request, as the label holds only formatted text.
    std::int64_t bv = 0;
};

} // namespace zorvat
