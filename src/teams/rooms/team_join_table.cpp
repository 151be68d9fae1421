/*
 * Sends the typed code as a request to join a team table, then closes the popup.
 */
#include "teams/rooms/team_join_table.h"

#include "hub/gs.h"

namespace zorvat {

void TeamJoinTable::onCreate() {
    motion.popIn();
    // Goes through onAction to share its check for a closing popup.
    joinCodeField.onSubmit([this] { onAction("join"); });
}

void TeamJoinTable::onAction(std::string_view id) {
    if (id != "join" && id != "close")
        return Component::onAction(id);
    if (motion.closing())
        return;
    if (id == "join")
        onTableJoin();
    else
        OnCloseScreen();
}

void TeamJoinTable::onTableJoin() {
    playClick();
    // An empty field sends nothing and leaves the popup open.
    if (joinCodeField.text().empty())
        return;
    GS::CustomeEvents("joinTeamTable");
    GS::Inst->request("joinTeamTable", {{"code", joinCodeField.text()}});
    OnCloseScreen();
}

void TeamJoinTable::OnCloseScreen() {
    playClick();
    motion.popOut([this] { destroy(); });
}

} // namespace zorvat
