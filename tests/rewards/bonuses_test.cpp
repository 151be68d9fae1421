/*
 * Plays through the daily wheel, the timer bonus, free chips and the red and black game as a
 * player would, with server messages and finished videos supplied by the test. The player starts
 * with 5000 chips, and the checks compare what is on screen, what was sent and the final balance.
 * Waits matter throughout, because screens, the wheel and delayed requests move on only as time is
 * stepped.
 */
#include "lobby/alert/alert_ui.h"
#include "platform/ads/ads_manager.h"
#include "rewards/bonus/collected_bonus_2x_ui.h"
#include "rewards/bonus/daily_bonus_ui.h"
#include "rewards/bonus/free_chips.h"
#include "rewards/mini_game/red_black_game.h"
#include "support/fake_device.h"
#include "support/game_test.h"

namespace zorvat {
namespace {

using testing::ElementsAre;

class BonusTest : public GameTest {
protected:
    BonusTest() {
        // The lists are short on purpose, and anyOneAd keeps a video request with the first
        // network, whose slot gets the fake. The configuration is set before the login that uses
        // it.
        config.update(R"({'DAILY_BONUS': [10, 20, 30, 40, 50, 60, 70, 80], 'Daily_Day_Bonus': [5, 6],
                          'MAGIC_BONUS': [1000], 'TimerBonusTime': 90, 'anyOneAd': true})"_j);
        logIn();
        AdsManager::Inst->_admob_manager = (ads = fake<FakeAdNetwork>()).get();
    }

    // The index counts from zero into DAILY_BONUS, so 3 means a prize of 40. The total of 900 is
    // what gets credited, whatever the wheel shows.
    static Json bonus(int index, int day = 1) {
        return {{"bonus", {{"total_chips", 900}, {"bonus_index", index}, {"day_bonus", 5}, {"day", day}}}};
    }

    static void press(std::string_view id, std::string_view screen, Seconds wait = 1s) {
        tap(id, screen);
        step(wait);
    }

    static void spin() {
        step(1s);
        press("spin", {}, 10s);
    }

    static std::string text(std::string_view name) { return find(name).value().text; }
    static std::int64_t chips() { return gs()._myDetail.chips; }

    void offerTimerBonus(int doublePercent) {
        // No time remaining makes the bonus due; 0 or 100 percent takes the chance out of the
        // doubling offer.
        logIn({{"remainingTimeSec", 0}, {"collect2xBonusProb", doublePercent}});
        press("bonusZone", "DashboardUI");
    }

    void placeStake() {
        if (!RedBlackGame::Inst)
            press("minigame", "DashboardUI");
        tap("place");
        // The unreadable card name is there to show that the game goes on past it.
        receive("mini_wager", R"(['l-1', 'k-2', 'nonsense'])"_j);
        step(1s);
    }

    void play(std::string_view outcome, Seconds wait) {
        tap("red");
        receive("mini_play", {{"winCard", "l-1"}, {"win_type", outcome}, {"winAmount", 200}, {"totalChips", 5200}});
        step(wait);
    }

    /// Whether the wheel rests with this prize under the pointer, and announces it.
    static void expectUnderPointer(const std::string& prize) {
        const std::optional<Seen> label = find(prize);
        ASSERT_TRUE(label) << prize << " is not on the wheel";
        // The spin button sits at the hub, so the winning label must be within 2 pixels of its
        // centre line and above it, which means a smaller y.
        const QPointF hub = find("spin").value().rect.center();
        EXPECT_NEAR(label->rect.center().x(), hub.x(), 2) << prize;
        EXPECT_LT(label->rect.center().y(), hub.y()) << prize;
        EXPECT_TRUE(sees(prize + " Coins")) << prize;
    }

    Ref<FakeAdNetwork> ads;
};

TEST_F(BonusTest, TheWheelRestsWithTheServersPrizeUnderThePointer) {
    for (const int index : {0, 3, 7}) {
        logIn(bonus(index));
        spin();
        expectUnderPointer(std::to_string(10 * (index + 1)));
        EXPECT_EQ(SpinWheel::Inst->index, index);
    }
}

TEST_F(BonusTest, CollectingCreditsTheTotalOnce) {
    logIn(bonus(1));
    spin();
    EXPECT_FALSE(canTap("close", "DailyBonusUI"));
    tap("collect");
    EXPECT_FALSE(canTap("collect"));
    step(2.1s);
    EXPECT_EQ(text("_userChip"), "5,900");
    EXPECT_FALSE(DailyBonusUI::Inst);
    EXPECT_TRUE(Settings::has("LaunchDate"));
}

TEST_F(BonusTest, ShortListsAndWildIndexesLeaveAWayOut) {
    // Without its entry, the prize is what the total leaves over: 900 - 5.
    for (const auto& [prizes, index, prize] : {std::tuple{0, 0, 895}, {3, 5, 895}, {12, 11, 120}, {8, -1, 895}}) {
        // Builds a list of the case's length. With 12 prizes, index 11 still gives 120 although
        // the wheel has 8 labels; with 3 prizes, index 5 has no entry and the remainder, 895, is
        // used.
        gs()._config.prize.clear();
        for (int entry = 1; entry <= prizes; ++entry)
            gs()._config.prize.push_back(10 * entry);
        // The day goes out of range as well: 45, 99 and -9 in the last three cases.
        logIn(bonus(index, 9 * index));
        step(1s);
        const auto labelled = [](const Seen& item) { return item.name == "prizes_Text" && !item.text.empty(); };
        EXPECT_EQ(std::ranges::count_if(Probe::look(), labelled), prizes == 0 ? 0 : 8) << prizes;
        spin();
        expectUnderPointer(std::to_string(prize));
        press("collect", "DailyBonusUI", 3s);
        EXPECT_EQ(chips(), 5900);
    }
}

TEST_F(BonusTest, DaysThatTheConfigurationLeavesOutKeepTheTemplatesAmounts) {
    logIn(bonus(0, 2));
    step(2s);
    // Keyed by horizontal position, so walking the map reads the days from left to right.
    std::map<double, std::string> amounts;
    for (const Seen& item : Probe::look())
        if (item.name == "daysBonus")
            amounts.emplace(item.rect.x(), item.text);
    std::vector<std::string> leftToRight;
    for (const auto& [x, text] : amounts)
        leftToRight.push_back(text);
    EXPECT_THAT(leftToRight, ElementsAre("5", "6", "300", "500", "750", "1,000", "2,000"));
}

TEST_F(BonusTest, ATotalThatHoldsTheBonusIsNotRaisedAgain) {
    logIn(bonus(1));
    press("skip", "DailyBonusUI");
    EXPECT_EQ(chips(), 5000);
    // The login brings a balance that already holds the 900. Closing the screen must not add it
    // again, which would give 6800.
    logIn({{"chips", 5900}});
    press("close", "DailyBonusUI");
    EXPECT_EQ(chips(), 5900);

    logIn(bonus(1));
    receive("UC", {{"chips", 5900}});
    press("close", "DailyBonusUI");
    EXPECT_EQ(chips(), 5900);
}

TEST_F(BonusTest, AFreeSpinCreditsNothingItselfAndStartsItsCountdown) {
    receive("CollectTimerBonus", bonus(2));
    step(1.5s);
    press("close", "DailyBonusUI", 0.1s);
    EXPECT_EQ(chips(), 5000);
    EXPECT_FALSE(gs().isTimerBonus);
    EXPECT_TRUE(sees("01:29"));
}

TEST_F(BonusTest, TheTimerBonusStaysUntilItIsCollectedAndCounted) {
    offerTimerBonus(0);
    EXPECT_FALSE(find("double"));
    receive("UC", {{"chips", 5000}});
    step(3s);
    press("collect", "CollectedBonus2XUI", 2.1s);
    EXPECT_THAT(sent("collectTimerBonus"), ElementsAre("{'bonus': 1000, 'double': 0}"_j));
    EXPECT_FALSE(CollectedBonus2XUI::Inst);
}

TEST_F(BonusTest, ADoubledBonusWaitsForTheLinkAndIsSentOnce) {
    offerTimerBonus(100);
    tap("double");
    // While a new login is under way the screen may close, but the request is held back and goes
    // out once afterwards.
    gs().isReloginCalled = true;
    ads->finishVideo();
    step(3s);
    EXPECT_FALSE(CollectedBonus2XUI::Inst);
    EXPECT_TRUE(sent("collectTimerBonus").empty());
    gs().isReloginCalled = false;
    step(3s);
    EXPECT_THAT(sent("collectTimerBonus"), ElementsAre("{'bonus': 2000, 'double': 1}"_j));
}

TEST_F(BonusTest, FreeChipsNeedAWholeVideo) {
    press("freechips", "DashboardUI");
    press("freechip", "FreeChips", 2s);
    EXPECT_TRUE(sent("collectBonus").empty());
    ads->finishVideo();
    step(1.2s);
    EXPECT_THAT(sent("collectBonus"), ElementsAre("{'bonus': 100}"_j));
    EXPECT_FALSE(FreeChips::Inst);
}

TEST_F(BonusTest, TheStakeStaysOnItsLadderAndWithinThePlayersMeans) {
    press("minigame", "DashboardUI");
    tap("minusBet");
    EXPECT_EQ(text("_betAmount"), "100");
    // Eleven raises are enough to reach the top of the ladder, far above the 5000 chips the player
    // has.
    for (int raise = 0; raise < 11; ++raise)
        tap("plusBet");
    EXPECT_EQ(text("_betAmount"), GS::FormatNumber(100000));
    press("place", "RedBlackGame");
    EXPECT_TRUE(sees("You don't have enough chips"));
    EXPECT_TRUE(sent("mini_wager").empty());
}

TEST_F(BonusTest, OnlyTheSecondWinInARowBringsAVideo) {
    // The video counts are running totals. The loss breaks the first streak, the fourth round
    // makes two wins in a row and brings a video, and the fifth adds none because the streak
    // starts over.
    for (const auto& [outcome, videos] : {std::pair{"win", 0}, {"loss", 0}, {"win", 0}, {"win", 1}, {"win", 1}}) {
        placeStake();
        play(outcome, 9s);
        EXPECT_EQ(ads->videos, videos);
    }
    EXPECT_EQ(text("userChipsText"), "5,200");
}

TEST_F(BonusTest, TheColoursWorkAgainAfterAnErrorAndClosingKeepsAWin) {
    placeStake();
    RedBlackGame::Inst->OnChooseSelect(RedBlackGame::Black);
    // The second choice is ignored while the first awaits its answer, so a single black request is
    // sent.
    RedBlackGame::Inst->OnChooseSelect(RedBlackGame::Black);
    receiveError("mini_play", "Try again");
    AlertUI::Inst->CloseAlert();
    play("win", 1s);
    EXPECT_THAT(sent("mini_play"), ElementsAre("{'color': 'black'}"_j, "{'color': 'red'}"_j));
    // The game is closed before the round has played out, yet the lobby must show the new total.
    press("close", "RedBlackGame");
    EXPECT_EQ(text("_userChip"), "5,200");
}

} // namespace
} // namespace zorvat
