/*
 * Takes the player from the lobby to a table, or to the list of tables and back. PlayNow,
 * QuickPlay and a choice of deck send a join request straight away. TableList moves the lobby's
 * bars away, shrinks its body and then brings in the list; closing sends the list away and
 * restores the lobby after a short delay. tableListClosing holds that delay, and both directions
 * look after it.
 */
#include "hub/gs.h"
#include "lobby/dashboard_ui.h"
#include "lobby/tables/play_table.h"
#include "lobby/tables/private_table.h"

namespace zorvat {

namespace {

constexpr int lowestBoot = 5;

/// How far above or below the centre a bar is out of sight.
constexpr double offScreen = 550;
constexpr Seconds barsLeaveTime = 0.5s;
constexpr Seconds swapTime = 0.2s;
constexpr Seconds listLeaveTime = 0.3s;
// Longer than listLeaveTime, so the list is already out of sight when stowTableList sets its end
// state at once.
constexpr Seconds lobbyReturnDelay = 0.35s;

/// `request` holds the keys that go before the usual ones.
void joinAnyTable(bool isQuick, Json request = Json::object()) {
    GS& gs = *GS::Inst;
    gs._tableInfo._varient = Varient::normal;
    gs.isPrivate = false;
    request.update({{"bv", lowestBoot}, {"ms", mostSeats}, {"gameType", normalGameType}, {"isQuick", isQuick ? 1 : 0}});
    gs.request("selectTableAndJoin", std::move(request));
}

void slideAway(const Node& bar, double y, Seconds time) { bar.tween().moveY(y).over(time).ease(Ease::InOutExpo); }

void slideHome(const Node& bar) { bar.tween().move(bar.homePosition()).over(swapTime).ease(Ease::InOutExpo); }

} // namespace

void DashboardUI::OnPlaymodeClick(int mode) {
    playClick();
    if (mode == PlayNow || mode == QuickPlay) {
        joinAnyTable(mode == QuickPlay);
    } else if (mode == TableList) {
        PlayTable::Inst->InitData();
        OnPlayTable();
    }
}

void DashboardUI::onPlayByDeck(int deck) { joinAnyTable(false, {{"deck", deck}}); }

void DashboardUI::OnPrivateTableAction(std::string_view type) {
    playClick();
    openPrivateTablePopup(type, node());
}

void DashboardUI::stowTableList() {
    playTableObj.setScale(0);
    playTableList.setScale(0);
    playTableHeader.setY(offScreen);
}

void DashboardUI::OnPlayTable() {
    // A return that is still pending would stow the list just as it opens.
    tableListClosing.cancel();
    playTableObj.setScale(1);
    slideAway(Header, offScreen, barsLeaveTime);
    slideAway(Footer, -offScreen, barsLeaveTime);
    // The list follows after 0.2 s, while the bars travel on until 0.5 s.
    Body.tween().scale(0).over(swapTime).then([this] { OpenPlayNowScreen(); });
}

void DashboardUI::OpenPlayNowScreen() {
    slideHome(playTableHeader);
    playTableList.tween().scale(1).over(swapTime);
}

void DashboardUI::OnClosePlayNowTable() {
    playClick();
    // A second tap would start the slides again and schedule another return.
    if (tableListClosing.running())
        return;
    slideAway(playTableHeader, offScreen, listLeaveTime);
    playTableList.tween().scale(0).over(listLeaveTime);
    tableListClosing = after(lobbyReturnDelay, [this] { OnStartOverDashboard(); });
}

void DashboardUI::OnStartOverDashboard() {
    stowTableList();
    slideHome(Header);
    slideHome(Footer);
    Body.tween().scale(1).over(swapTime);
}

} // namespace zorvat
