/*
 * Checks the countdown to the timer bonus as the lobby shows it, and the daily reset. The tests
 * start the timer directly or through a server reply, step the clock, and read the label, button
 * and glow from the dashboard, which must therefore be standing.
 */
#include "rewards/timer_controller.h"

#include "lobby/dashboard_ui.h"
#include "support/game_test.h"

namespace zorvat {
namespace {

class TimerBonusTest : public GameTest {
protected:
    TimerBonusTest() { logIn(); }

    static TimerController& timer() { return *TimerController::Inst; }
    static std::string label() { return DashboardUI::Inst->node().find<Label>("bonus_txt").text(); }
    static bool offered() { return DashboardUI::Inst->node().find("bonusBtn").interactable(); }
    static bool glows() { return DashboardUI::Inst->node().find("glowObj").visible(); }
};

TEST_F(TimerBonusTest, FirstTickShowsASecondLess) {
    // `InitTimer` ticks once at once, so 3601 shows 3600, "01:00:00". Whole days drop out of the
    // hours: 90'000 - 1 is 24:59:59 and shows "00:59:59". Zero and less count as run out, and the
    // largest value must not overflow.
    const std::pair<std::int64_t, const char*> cases[] = {
        {3600, "59:59"},
        {3601, "01:00:00"},
        {90'000, "00:59:59"},
        {1, "Collect Coins"},
        {0, "Collect Coins"},
        {-1, "Collect Coins"},
        {std::numeric_limits<std::int64_t>::max(), "15:30:06"},
    };
    for (const auto& [seconds, text] : cases) {
        timer().InitTimer(seconds);
        EXPECT_EQ(label(), text) << seconds;
        EXPECT_EQ(offered(), seconds <= 1) << seconds;
    }
}

TEST_F(TimerBonusTest, RunsOnceASecondAndStandsStillInTheBackground) {
    timer().InitTimer(61);
    // The start shows 60 and two more ticks give 58. The extra 0.05 s keeps the check clear of the
    // tick itself.
    step(2.05s);
    EXPECT_EQ(label(), "00:58");
    Stage::setPaused(true);
    step(5s);
    Stage::setPaused(false);
    step(1s);
    EXPECT_EQ(label(), "00:57");
}

TEST_F(TimerBonusTest, CanBeCollectedOnceEachTimeItRunsOut) {
    for (int round = 1; round <= 3; ++round) {
        // The 2 becomes 1 on arrival and 0 a second later, so the bonus is due by 1.1 s. Later
        // rounds show that one collection does not block the next.
        receive("collectTimerBonus", {{"collectTimerBonusIndex", round}, {"remainingTimeSec", 2}});
        EXPECT_EQ(gs().collectTimerBonusIndex, round);
        EXPECT_FALSE(offered() || glows());
        step(1.1s);
        ASSERT_TRUE(offered() && glows());

        DashboardUI::Inst->ShowHideCollectBonus(false);
        step(1.2s);
        EXPECT_FALSE(offered()) << "not before the server's reply";
    }

    receive("collectTimerBonus", {{"remainingTimeSec", 0}});
    step(4s);
    EXPECT_TRUE(offered()) << "the last collection's lock has lapsed";
}

TEST_F(TimerBonusTest, ADayResetsAtLocalMidnight) {
    const DateTime midnight = TimerController::FetchCustomDate(10, 6, 2030);
    Clock::setDate(midnight - 2h);
    EXPECT_FALSE(timer().IsResetDaily());
    Clock::setDate(midnight - 1min);
    EXPECT_FALSE(timer().IsResetDaily());
    Clock::setDate(midnight + 1min);
    EXPECT_TRUE(timer().IsResetDaily());
    // The call remembers the day it has reported: with the clock unmoved the second answer is
    // already false.
    EXPECT_FALSE(timer().IsResetDaily());
}

} // namespace
} // namespace zorvat
