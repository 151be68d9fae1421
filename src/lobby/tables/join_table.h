/*
 * A popup with one code field, whose join button sits behind a reward gate.
 */
#pragma once

#include "lobby/tables/reward_gate.h"

namespace zorvat {

/// The popup that joins a private table by its code.
class JoinTable : public Screen<JoinTable> {
public:
    void onTableJoin();
    // Static, so that it can run after this popup has gone, and PrivateUI can use it without one.
    static void onJoinTable(const std::string& code);
    void OnCloseScreen();

private:
    void onCreate() override;
    void onAction(std::string_view id) override;

    Group joinTableUI{this, "BlurBG"};
    Node Popup{this, "popup"};
    Node closeBtn{this, "closeBtn"};
    PopupMotion motion{joinTableUI, Popup, closeBtn};
    Attached<RewardGate> joinTableBtn{this, "joinTableBtn", &PlayerDetail::joinTableByWatchAd};
    InputField joinCodeField{this, "joinCodeField"};
};

} // namespace zorvat
