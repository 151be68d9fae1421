/*
 * Asks for a code and sends it through the reward gate; the button and the field's submit share
 * onTableJoin.
 */
#include "lobby/tables/join_table.h"

#include "hub/gs.h"

namespace zorvat {

void JoinTable::onCreate() {
    motion.popIn();
    joinCodeField.onSubmit([this] { onTableJoin(); });
}

void JoinTable::onAction(std::string_view id) {
    if (id == "join")
        onTableJoin();
    else if (id == "close")
        OnCloseScreen();
    else
        Component::onAction(id);
}

void JoinTable::onTableJoin() {
    // The closing test stops a second submit during the pop-out from sending another request.
    if (joinCodeField.text().empty() || motion.closing())
        return;
    // Captures the code by value, as a reward may arrive after the field is destroyed.
    joinTableBtn->pass([code = joinCodeField.text()] { onJoinTable(code); });
    OnCloseScreen();
}

void JoinTable::onJoinTable(const std::string& code) {
    GS::CustomeEvents("JoinPrivateTable");
    GS::Inst->request("joinPrivateTable", {{"code", code}});
}

void JoinTable::OnCloseScreen() {
    playClick();
    motion.popOut([this] { destroy(); });
}

} // namespace zorvat
