/*
 * Ties the seat tabs, wager slider and reward gate together in one popup, with the chosen seat
 * count held here and the wager in its slider.
 */
#pragma once

#include "lobby/tables/reward_gate.h"
#include "lobby/tables/seat_tabs.h"
#include "lobby/tables/table_options.h"
#include "lobby/tables/wager_slider.h"

namespace zorvat {

/// The popup that creates a private table.
class CreateTable : public Screen<CreateTable> {
public:
    /// 0 to 3, for 3 to 6 seats.
    void onSelectPlayer(int index);
    void OnPlayOptionsClick();
    void OnCloseScreen();

private:
    void onCreate() override;
    void onAction(std::string_view id) override;
    // Static and fed by parameters, since the gate may call it once the popup is gone.
    static void onCreateTable(int wager, int seats, bool quick);

    Group CreateTableUI{this, "BlurBG"};
    Node Popup{this, "popup"};
    Node closeBtn{this, "closeBtn"};
    // Built from the three members above, which therefore have to be declared before it.
    PopupMotion motion{CreateTableUI, Popup, closeBtn};
    Attached<RewardGate> createTableBtn{this, "createTableBtn", &PlayerDetail::createTableByWatchAd};
    Attached<WagerSlider> bet{this, "bet"};
    Attached<SeatTabs> tabs{this, "tabs"};
    Toggle isQuick{this, "isQuick"};
    int _selectedPlayer = fewestSeats;
};

} // namespace zorvat
