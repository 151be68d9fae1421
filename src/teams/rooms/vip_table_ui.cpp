/*
 * Shows the player's teams as a strip and the chosen team's rooms as cells. Choosing a team moves
 * the rooms off and sends a request; init takes the answer, rebuilds the cells and moves the box
 * back in. From then on pushCell and updateCell add or change single rooms, while popCell and
 * pullCell take them away, and the "error" node shows when no cell is left.
 */
#include "teams/rooms/vip_table_ui.h"

#include "hub/gs.h"
#include "teams/rooms/team_item.h"
#include "teams/rooms/team_join_table.h"
#include "teams/rooms/viptable_cell.h"

namespace zorvat {

namespace {

constexpr Seconds boxTime = 0.5s;
constexpr Seconds closeButtonTime = 0.5s;
constexpr Seconds buttonsOutTime = 0.4s;
constexpr Seconds buttonsInTime = 0.6s;
constexpr Seconds secondButtonDelay = 0.2s;

// Tests only that the keys are present, not what their values are.
bool hasKeys(const Json& room, std::initializer_list<const char*> keys) {
    return std::ranges::all_of(keys, [&](const char* key) { return room.contains(key); });
}

} // namespace

void VipTableUI::dismiss() {
    if (Inst)
        Inst->destroy();
}

void VipTableUI::onCreate() {
    // A player whose only team is refused would otherwise have no way out.
    listen(GS::OnErrorReply, [this](const std::string& event) {
        if (event == "getTeamGameRooms")
            scaleCloseButton(1);
    });
}

void VipTableUI::fillTeamItems(const Json& teams) {
    for (const Json& team : itemsOf(teams)) {
        // Compares addresses, so itemsOf has to hand out the elements of `teams` themselves and
        // not copies.
        const bool isFirst = &team == &teams.front();
        const Ref<TeamItem> item = create<TeamItem>(_teamItemParent);
        item->Init(team);
        item->active.setActive(isFirst);
        // The first team becomes the lobby's team, but its rooms are not requested here.
        if (isFirst)
            teamId = item->_id;
    }
    openVIPUI(true);
}

void VipTableUI::openVIPUI(bool show) {
    if (show)
        return motion.popIn();
    GS::Inst->SocketHandler_OnSocketEmit("disconnectTeam");
    playClick();
    // Blocks further taps during the exit, which would send "disconnectTeam" again.
    _UI.setInteractable(false);
    motion.popOut([this] { closeScreen(); }, {.fade = 0.2s, .panel = 0.4s, .ease = Ease::OutCubic});
}

void VipTableUI::onAction(std::string_view id) {
    if (id == "close")
        openVIPUI(false);
    else
        onBtnClick(id);
}

void VipTableUI::onBtnClick(std::string_view click) {
    playClick();
    if (click == "create")
        GS::Inst->request("getMyTeamNames");
    else if (click == "join")
        create<TeamJoinTable>(node());
    else
        Component::onAction(click);
}

void VipTableUI::chooseTeam(const std::string& id) {
    hideRooms();
    // Changes at once, whereas the mark in the strip moves only when init gets the answer.
    teamId = id;
    GS::Inst->request("getTeamGameRooms", {{"teamId", id}, {"delayed", true}});
}

void VipTableUI::init(const Json& answer) {
    markTeam(checkSTRINGParseAndGetValue(answer, "teamId"));
    // The former team's cells go before the new ones are added, since both share this parent.
    _parent.destroyChildren();
    const auto rooms = itemsOf(member(answer, "teamTables"));
    error.setActive(rooms.empty());
    for (const Json& room : rooms) {
        if (hasKeys(room, {"bv", "pi"}))
            addCell(room);
    }
    showRooms();
}

void VipTableUI::pushCell(const Json& room) {
    error.hide();
    const bool isNew = checkINTParseAndGetValue(room, "ap") == 0;
    // A room with "ap" 0 may come without its "pi" list; its cell then starts with free seats.
    if (hasKeys(room, {"_id", "bv"}) && (room.contains("pi") || isNew))
        addCell(room);
}

void VipTableUI::updateCell(const Json& room) {
    if (!hasKeys(room, {"_id", "pi"}))
        return;
    if (const Ref<viptableCell> cell = cellOf(room)) {
        cell->updateCell(room);
    } else if (room.contains("bv")) {
        // An update for a room without a cell adds one, provided it brings the wager that the cell
        // displays.
        addCell(room);
        error.hide();
    }
}

void VipTableUI::popCell(const Json& room) {
    // The cell shrinks before it goes, so the check below still counts it. removeCell checks again
    // at the end.
    if (const Ref<viptableCell> cell = cellOf(room))
        cell->popingCell();
    checkChild();
}

void VipTableUI::pullCell(const Json& room) {
    if (const Ref<viptableCell> cell = cellOf(room))
        cell->destroy();
    checkChild();
}

void VipTableUI::checkChild() const { error.setActive(_parent.children().empty()); }

void VipTableUI::markTeam(std::string_view id) const {
    for (const Ref<TeamItem>& item : componentsUnder<TeamItem>(_teamItemParent))
        item->active.setActive(item->_id == id);
}

void VipTableUI::addCell(const Json& room) const { create<viptableCell>(_parent)->setData(room); }

Ref<viptableCell> VipTableUI::cellOf(const Json& room) const {
    // Without this, a room that has no id could match a cell whose own id is empty.
    if (!room.contains("_id"))
        return {};
    const std::string id = checkSTRINGParseAndGetValue(room, "_id");
    for (const Ref<viptableCell>& cell : componentsUnder<viptableCell>(_parent)) {
        if (cell->_id == id)
            return cell;
    }
    return {};
}

void VipTableUI::hideRooms() const {
    createTable.tween().move(createTableHideRef.position()).over(buttonsOutTime);
    // Starts 0.2 s after the first button, so the two arrive at 0.4 s and 0.6 s.
    joinTable.tween().move(joinTableHideRef.position()).over(buttonsOutTime).delay(secondButtonDelay);
    scaleCloseButton(0);
    TableBoxObj.tween().move(hidePosRef.position()).over(boxTime);
}

void VipTableUI::showRooms() const {
    TableBoxObj.tween().move(tableOrginalRef.position()).over(boxTime);
    scaleCloseButton(1);
    createTable.tween().move(createTable.homePosition()).over(buttonsInTime);
    // Staggered like the way out: the buttons are home after 0.6 s and 0.8 s.
    joinTable.tween().move(joinTable.homePosition()).over(buttonsInTime).delay(secondButtonDelay);
}

void VipTableUI::scaleCloseButton(double scale) const {
    closeBtn.tween().scale(scale).over(closeButtonTime).ease(Ease::OutBack);
}

} // namespace zorvat
