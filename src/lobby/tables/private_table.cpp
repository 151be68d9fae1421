/*
 * Offers creating or joining a private table, opens the chosen popup and then closes itself. The
 * new popup goes under this one's parent, so it survives destroy().
 */
#include "lobby/tables/private_table.h"

#include "hub/gs.h"
#include "lobby/tables/create_table.h"
#include "lobby/tables/join_table.h"

namespace zorvat {

void openPrivateTablePopup(std::string_view type, const Node& lobby) {
    if (type == "createTable")
        create<CreateTable>(lobby);
    else if (type == "joinTable")
        create<JoinTable>(lobby);
}

void PrivateTable::onCreate() {
    playClick();
    motion.popIn();
}

void PrivateTable::OnPrivateTableAction(std::string_view type) {
    if (type != "createTable" && type != "joinTable" && type != "close")
        return Component::onAction(type);
    // For "close" this opens nothing and only the pop-out follows.
    openPrivateTablePopup(type, node().parent());
    motion.popOut([this] { destroy(); });
}

} // namespace zorvat
