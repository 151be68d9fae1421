/*
 * Opens the team table window and keeps its list of rooms in step with the server. A
 * "getMyTeamforVIP" reply creates the window, and the room events then change it while it exists.
 */
#include "hub/dispatch/routes.h"
#include "hub/gs.h"
#include "lobby/dashboard_ui.h"
#include "teams/rooms/team_create_table.h"
#include "teams/rooms/vip_table_ui.h"

namespace zorvat {

namespace {

void onTeams(const Message& message) {
    // An empty team list opens nothing, and a repeated reply does not stack a second window.
    if (!itemsOf(message.data).empty() && !VipTableUI::Inst)
        create<VipTableUI>(DashboardUI::Inst->node())->fillTeamItems(message.data);
}

void onRooms(const Message& message) {
    if (VipTableUI::Inst)
        VipTableUI::Inst->init(message.data);
}

// Takes the VipTableUI method as a template argument, so one body serves four events. Changes are
// dropped away from the dashboard.
template <auto apply>
void onRoomChanged(const Message& message) {
    if (VipTableUI::Inst && GS::Inst->currentState == UIState::Dashboard)
        std::invoke(apply, *VipTableUI::Inst, message.data);
}

void onTeamNames(const Message& message) { create<TeamCreateTable>(DashboardUI::Inst->node())->init(message.data); }

constexpr Route routes[] = {
    {"getMyTeamforVIP", onTeams},
    {"getTeamGameRooms", onRooms},
    {"pushTeamGameRoom", onRoomChanged<&VipTableUI::pushCell>},
    {"updateTeamGameRoom", onRoomChanged<&VipTableUI::updateCell>},
    {"popTeamGameRoom", onRoomChanged<&VipTableUI::popCell>},
    {"pullTeamGameRoom", onRoomChanged<&VipTableUI::pullCell>},
    {"getMyTeamNames", onTeamNames},
};

} // namespace

Routes roomRoutes() { return routes; }

} // namespace zorvat
