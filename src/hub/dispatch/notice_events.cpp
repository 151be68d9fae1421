/*
 * Passes leaderboards and winner notices to the dashboard and keeps the level bonus up to date.
 * Both leaderboards share a handler, which hands on the event name to tell them apart.
 */
#include "hub/dispatch/routes.h"
#include "hub/gs.h"
#include "lobby/dashboard_ui.h"
#include "lobby/notices/level_up.h"

namespace zorvat {

namespace {

void onLeaderboard(const Message& message) {
    DashboardUI::Inst->openLeaderboard(checkSTRINGParseAndGetValue(message.whole, "en"), message.data);
}

void onLevelBonus(const Message& message) {
    LevelBonus& bonus = GS::Inst->levelBonus;
    bonus.level = checkINTParseAndGetValue(message.data, "level");
    bonus.xp = checkINTParseAndGetValue(message.data, "xp");
    // Without "chips" this is plain progress: level and xp are stored and no window opens. The
    // amount is set before LevelUp is created.
    if (!message.data.contains("chips"))
        return;
    bonus.chips = checkLONGParseAndGetValue(message.data, "chips");
    create<LevelUp>(DashboardUI::Inst->node());
}

constexpr Route routes[] = {
    {"top50Winners", onLeaderboard},
    {"top50WeeklyWinners", onLeaderboard},
    {"winnerNotification", [](const Message& message) { DashboardUI::Inst->ShowNotification(message.data); }},
    {"winnerNotificationList", [](const Message& message) { DashboardUI::Inst->ShowNotificationArray(message.data); }},
    {"levelBonus", onLevelBonus},
};

} // namespace

Routes noticeRoutes() { return routes; }

} // namespace zorvat
