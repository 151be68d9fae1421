/*
 * Maps the ids of the lobby's buttons to what they do. onAction tries its own table first; an id
 * not found there goes to OnDashboardBtnClick, which plays the click, tries a second table and
 * hands what is left to Component::onAction. Two of the actions are held back by state: the store
 * by storeClicked, the free spin by the label that shows it is ready.
 */
#include "hub/gs.h"
#include "lobby/dashboard_ui.h"
#include "lobby/pages/web_view_ui.h"
#include "lobby/settings/setting_ui.h"
#include "platform/store/in_app_review_manager.h"
#include "rewards/bonus/free_chips.h"
#include "rewards/mini_game/red_black_game.h"

namespace zorvat {

namespace {

/// As long as the busy overlay waits.
constexpr Seconds storeTimeout = 10s;

// The handlers capture nothing, so they convert to plain function pointers and the tables can be
// constexpr. The lobby is passed in instead.
struct LobbyButton {
    std::string_view id;
    void (*press)(DashboardUI&);
};

/// Whether one of the buttons has this id.
bool press(std::span<const LobbyButton> buttons, std::string_view id, DashboardUI& lobby) {
    // The first match wins, so a second entry with the same id in a table would never run.
    const auto button = std::ranges::find(buttons, id, &LobbyButton::id);
    if (button == buttons.end())
        return false;
    button->press(lobby);
    return true;
}

} // namespace

void DashboardUI::onAction(std::string_view id) {
    // These see to their own sound.
    static constexpr LobbyButton buttons[] = {
        {"playNow", [](DashboardUI& lobby) { lobby.OnPlaymodeClick(PlayNow); }},
        {"quickPlay", [](DashboardUI& lobby) { lobby.OnPlaymodeClick(QuickPlay); }},
        {"tableList", [](DashboardUI& lobby) { lobby.OnPlaymodeClick(TableList); }},
        {"closeTableList", [](DashboardUI& lobby) { lobby.OnClosePlayNowTable(); }},
        {"twoDecks", [](DashboardUI& lobby) { lobby.onPlayByDeck(2); }},
        {"createTable", [](DashboardUI& lobby) { lobby.OnPrivateTableAction("createTable"); }},
        {"joinTable", [](DashboardUI& lobby) { lobby.OnPrivateTableAction("joinTable"); }},
        {"bonusZone", [](DashboardUI& lobby) { lobby.ShowHideCollectBonus(false); }},
    };
    // An id that stands in both tables would not get past the first.
    if (!press(buttons, id, *this))
        OnDashboardBtnClick(id);
}

void DashboardUI::OnDashboardBtnClick(std::string_view id) {
    static constexpr LobbyButton buttons[] = {
        {"bonus", [](DashboardUI& lobby) { lobby.requestFreeSpin(); }},
        {"buddies", [](DashboardUI&) { GS::Inst->request("buddyList"); }},
        {"help", [](DashboardUI& lobby) { WebViewUI::openRules(lobby.node()); }},
        {"freechips", [](DashboardUI& lobby) { create<FreeChips>(lobby.node()); }},
        {"leaderboard", [](DashboardUI&) { GS::Inst->request("top50Winners"); }},
        {"minigame", [](DashboardUI& lobby) { create<RedBlackGame>(lobby.node()); }},
        {"moreGames", [](DashboardUI& lobby) { GS::Inst->OpenMoreGames(lobby.node()); }},
        {"myTeam", [](DashboardUI&) { GS::Inst->request("getMyTeam"); }},
        {"myTeamTables",
         [](DashboardUI&) {
             GS::Inst->request("getMyTeam", {{"myTeamTables", true}});
         }},
        {"profile",
         [](DashboardUI&) {
             GS::Inst->request("userProfile", {{"userId", GS::Inst->_myDetail._id}});
         }},
        {"setting", [](DashboardUI&) { SettingUI::Inst->InitUI(false); }},
        {"rate", [](DashboardUI&) { InAppReviewManager::Inst->RATE_GAME(); }},
        {"share", [](DashboardUI&) { shareGame(); }},
        {"store", [](DashboardUI& lobby) { lobby.requestStore(); }},
        {"teamExplore", [](DashboardUI&) { GS::Inst->request("suggestedTeams"); }},
    };
    // Comes before the lookup, so an id that is left to Component clicks too.
    playClick();
    if (!press(buttons, id, *this))
        Component::onAction(id);
}

void DashboardUI::shareGame() { GS::Inst->share(GS::Inst->deployment._shareTxt + " " + GS::Inst->getShareRateUrl()); }

void DashboardUI::requestStore() {
    // Further taps are dropped until the timeout ends, unless storeClicked is cleared sooner.
    if (std::exchange(storeClicked, true))
        return;
    // If the flag was cleared sooner, the old wait still runs and would end the new lock too
    // early.
    storeWait.cancel();
    storeWait = after(storeTimeout, [this] { storeClicked = false; });
    GS::Inst->request("buyChat");
}

void DashboardUI::requestFreeSpin() const {
    // The label doubles as the state: showFreeSpinReady turns it on when the countdown has run
    // out.
    if (freeSpinText.active())
        GS::Inst->request("CollectTimerBonus");
}

} // namespace zorvat
