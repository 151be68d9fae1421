/*
 * Opens the daily bonus window for a free spin and passes the mini game's replies on to that game
 * while it exists.
 */
#include "hub/dispatch/routes.h"
#include "hub/gs.h"
#include "lobby/dashboard_ui.h"
#include "rewards/bonus/daily_bonus_ui.h"
#include "rewards/mini_game/red_black_game.h"

namespace zorvat {

namespace {

void onFreeSpin(const Message& message) {
    if (!message.data.contains("bonus"))
        return;
    GS& gs = *GS::Inst;
    gs.isTimerBonus = true;
    // The bonus has to be stored before the window opens, as in a login.
    gs.setPendingBonus(member(message.data, "bonus"));
    DailyBonusUI::open();
    DashboardUI::Inst->StartCollectChipTimer(gs._config.TimerBonusTime);
}

// The member function is a template argument, so each instance is a plain function that fits
// Route::handle.
template <void (RedBlackGame::*handle)(const Json&)>
void toMiniGame(const Message& message) {
    if (RedBlackGame* game = RedBlackGame::Inst.get())
        (game->*handle)(message.data);
}

constexpr Route routes[] = {
    {"CollectTimerBonus", onFreeSpin},
    {"mini_wager", toMiniGame<&RedBlackGame::BetSelectedSuccess>},
    {"mini_play", toMiniGame<&RedBlackGame::OnPlayGame>},
};

} // namespace

Routes bonusRoutes() { return routes; }

} // namespace zorvat
