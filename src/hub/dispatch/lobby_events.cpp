/*
 * Applies changes to the lobby's chips, table list and timed bonus, writing GS first where the
 * dashboard redraws from it.
 */
#include "hub/dispatch/routes.h"
#include "hub/gs.h"
#include "lobby/dashboard_ui.h"
#include "rewards/bonus/daily_bonus_ui.h"
#include "rewards/timer_controller.h"

namespace zorvat {

namespace {

void onChipsChanged(const Message& message) {
    const std::int64_t chips = checkLONGParseAndGetValue(message.data, "chips");
    // The exchange stores the new balance and yields the old one: with 500 held and 800 arriving,
    // the animation gets 500 and 800.
    DashboardUI::Inst->CoinAnimations(std::exchange(GS::Inst->_myDetail.chips, chips), chips);
    if (DailyBonusUI::Inst)
        DailyBonusUI::Inst->markCredited();
    DashboardUI::Inst->DashboardDataUI();
}

void onTableList(const Message& message) {
    std::vector<GameTableList>& tables = GS::Inst->_tableList;
    // The new list replaces the old one, so an empty reply leaves no tables.
    tables.clear();
    for (const Json& entry : itemsOf(message.data))
        tables.emplace_back(entry);
}

void onFreeChipsCollected(const Message& message) {
    DashboardUI::Inst->burstChips();
    if (message.data.contains("bonus"))
        GS::ShowToastMsg(toText(member(message.data, "bonus")) + " added to your account.", 2);
}

void onTimerBonusCollected(const Message& message) {
    GS::Inst->collectTimerBonusIndex = checkINTParseAndGetValue(message.data, "collectTimerBonusIndex");
    // The bonus zone closes before the timer starts again with the seconds the server sent for the
    // next bonus.
    DashboardUI::Inst->closeBonusZone();
    TimerController::Inst->InitTimer(checkLONGParseAndGetValue(message.data, "remainingTimeSec"));
}

constexpr Route routes[] = {
    {"UC", onChipsChanged},
    {"tableList", onTableList},
    {"collectBonus", onFreeChipsCollected},
    {"collectTimerBonus", onTimerBonusCollected},
};

} // namespace

Routes lobbyRoutes() { return routes; }

} // namespace zorvat
