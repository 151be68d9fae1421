/*
 * Shows the top players in one screen that is filled anew with each set of data. openLeaderboard
 * creates the screen if there is none and passes the data to Init. A tap on a tab sends the type's
 * name as the request, while currentType changes only in Init, so the tabs switch with the data
 * and not with the tap.
 */
#include "lobby/leaderboard/leaderboard_ui.h"

#include "hub/gs.h"
#include "lobby/dashboard_ui.h"
#include "lobby/leaderboard/leaderboard_cell.h"

namespace zorvat {

namespace {

constexpr std::string_view overall = "top50Winners";
constexpr std::string_view weekly = "top50WeeklyWinners";

} // namespace

void DashboardUI::openLeaderboard(std::string_view type, const Json& data) const {
    // Data that comes after the player has left the lobby is dropped.
    if (GS::Inst->currentState != UIState::Dashboard)
        return;
    if (!LeaderboardUI::Inst)
        create<LeaderboardUI>(node());
    LeaderboardUI::Inst->Init(type, data);
}

void LeaderboardUI::Init(std::string_view type, const Json& data) {
    GS::CustomeEvents("Leaderboard");
    currentType = type;
    // The tab of the shown list is switched off. At least two nodes are needed, or at() throws.
    optionsImgs.at(0).setInteractable(type != overall);
    optionsImgs.at(1).setInteractable(type == overall);

    const bool hasOwnRow = data.contains("myDetails");
    // Init can run again on an open screen, and own rows would pile up.
    myScoresCell.destroyChildren();
    if (hasOwnRow) {
        const Json& mine = member(data, "myDetails");
        // The own rank comes from the data, while the listed rows count their position from 1.
        create<LeaderboardCell>(myScoresCell)->Init(checkINTParseAndGetValue(mine, "index"), mine);
    }
    sortleaderboardParent.setActive(hasOwnRow);
    fullleaderboardParent.setActive(!hasOwnRow);

    const LazyList& leaderboardParent = hasOwnRow ? sortleaderboardParent : fullleaderboardParent;
    const Json& users = member(data, "users");
    leaderboardParent.scrollToStart();
    // The callback owns a copy of the users, because it may run when the caller's data is gone.
    leaderboardParent.setRows(
        static_cast<int>(itemsOf(users).size()), [users = Json(users)](const Node& slot, int index) {
            create<LeaderboardCell>(slot)->Init(index + 1, users.at(static_cast<std::size_t>(index)));
        });
}

void LeaderboardUI::OnUIBtnClick(std::string_view id) {
    playClick();
    if (id == "close")
        OpenScreen(false);
    else if (id != overall && id != weekly)
        Component::onAction(id);
    else if (id != currentType)
        GS::Inst->request(id);
}

void LeaderboardUI::OpenScreen(bool isEnable) {
    if (isEnable)
        return motion.slideIn(Side::Left);
    playClick();
    motion.slideOut(Side::Left, [this] { CloseScreen(); });
}

void LeaderboardUI::CloseScreen() {
    destroy();
    GS::Inst->showAd(GS::Inst->_myDetail.adsPanel.leaderboard);
}

} // namespace zorvat
