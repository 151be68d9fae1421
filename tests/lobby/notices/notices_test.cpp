/*
 * Covers the game's notices: cycling toasts, a stored refund, the level bonus, the welcome and the
 * forced update. The fixture sets a known date, because the age of a message decides whether it is
 * shown. Most tests then log in, deliver an event and step time until the popup or toast is there
 * or gone.
 */
#include "lobby/notices/download_popup.h"
#include "lobby/notices/level_up.h"
#include "lobby/notices/notification_detail.h"
#include "lobby/notices/welcome_popup.h"
#include "support/fake_device.h"
#include "table/table_fixture.h"

namespace zorvat {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// From one toast's start to the next one's, and a few frames.
constexpr Seconds toastPeriod = 15.4s;

class NoticesTest : public TableFixture {
protected:
    void SetUp() override { Clock::setDate(*parseDate("2030-05-02T12:00:00")); }

    // Gives an empty text when no toast is on screen.
    static std::string toast() { return find("msgTxt", "NotificationCell").value_or(Seen()).text; }
};

TEST(NotificationAge, NamesOnlyThePartsAboveZero) {
    // Whole days are dropped, so 24 h reads like zero, as does a negative age. "Ago" comes only
    // with the seconds, which leaves "2 Hour " with a trailing blank.
    const std::pair<std::chrono::seconds, const char*> cases[] = {
        {0s, "0 Second Ago"}, {-90s, "0 Second Ago"},          {30min + 2s, "30 Minute 2 Second Ago"},
        {2h, "2 Hour "},      {1h + 5min, "1 Hour 5 Minute "}, {24h, "0 Second Ago"},
    };
    for (const auto& [age, text] : cases)
        EXPECT_EQ(describeAge(age), text);
}

TEST_F(NoticesTest, ATimeIsReadByPositionOrCountsAsNow) {
    // Digits are taken by position: the "+05:30" is ignored, and other separators do no harm.
    // Month 13 or plain words count as now, so their age is 0.
    const std::pair<const char*, Seconds> cases[] = {{"2030-05-02T11:00:00.999+05:30", 1h},
                                                     {"2030/05/02 11.30.00", 30min},
                                                     {"2030-13-02T11:00:00", 0s},
                                                     {"soon", 0s}};
    for (const auto& [time, age] : cases)
        EXPECT_EQ(Clock::date() - NotificationDetail({{"time", time}}).time, age) << time;
}

TEST_F(NoticesTest, ToastsCycleNewestFirstAndSkipOldNews) {
    logIn();
    receive("winnerNotification", "{'message': 'X'}"_j);
    // The first entry is 25 hours old and is skipped. The others have no time and count as now,
    // and the one without a message shows as "empty".
    receive("winnerNotificationList", "[{'message': 'old', 'time': '2030-05-01T11:00:00'}, {'message': 'B'}, {}]"_j);
    receive("winnerNotification", "{'message': 'A'}"_j);
    // Moves the samples into the middle of a toast. Six turns over four entries also show the
    // cycle starting again.
    step(1s);

    std::vector<std::string> shown;
    for (int turn = 0; turn < 6; ++turn) {
        shown.push_back(toast());
        step(toastPeriod);
    }
    EXPECT_THAT(shown, ElementsAre("X", "A", "B", "empty", "X", "A"));
}

TEST_F(NoticesTest, ToastsPauseAtTheTable) {
    logIn();
    receive("winnerNotification", "{'message': 'X'}"_j);
    GS::OpenScreenUI("PlayUI");
    // Longer than a whole toast, yet X is still up 9 s after the return: time at the table does
    // not count.
    step(toastPeriod + 10s);
    GS::OpenScreenUI("Dashboard");
    step(9s);
    EXPECT_EQ(toast(), "X");
    step(2s);
    EXPECT_EQ(toast(), "");
}

TEST_F(NoticesTest, AParkedRefundIsShownOnceAfterTheLogin) {
    connect();
    gs().notificationData = "{'type': 'PLAY_REFUNDED', 'message': 'Your boot is back'}"_j;
    logIn();
    EXPECT_TRUE(sees("Your boot is back", "AlertUI"));
    // Cleared once shown, so that the refund does not come up again.
    EXPECT_FALSE(gs().notificationData);
}

TEST_F(NoticesTest, OnlyALevelWithChipsIsCelebrated) {
    logIn();
    // Without chips the level is stored but no popup opens.
    receive("levelBonus", "{'level': 3, 'xp': 40}"_j);
    EXPECT_EQ(gs().levelBonus.level, 3);
    EXPECT_FALSE(LevelUp::Inst);

    // 1,250,000 chips divided by 100,000 give the 12.50 L in the text.
    receive("levelBonus", "{'level': 4, 'xp': 0, 'chips': 1250000}"_j);
    step(0.6s);
    EXPECT_TRUE(sees("Your Level Up Bonus is 12.50 L Chips"));
    tap("close", "LevelUp");
    EXPECT_EQ(sounds.back(), "level-up");
    step(0.6s);
    EXPECT_FALSE(LevelUp::Inst);
}

TEST_F(NoticesTest, ANewPlayerIsWelcomedAtTheFirstTableOnly) {
    logIn("{'new': true, 'userName': 'player7'}"_j);
    sitDown(3);
    step(0.7s);
    EXPECT_TRUE(sees("Welcome player7"));
    tap("close", "WelcomePopup");
    step(0.6s);
    // Showing the table again must not repeat the welcome.
    GS::OpenScreenUI("PlayUI");
    EXPECT_FALSE(WelcomePopup::Inst);
}

TEST_F(NoticesTest, AForcedUpdateLeadsToTheStoreAndStays) {
    const auto opener = fake<FakeAddressOpener>();
    deployment.storeDetailsURL = "http://store.test/?id=";
    config.update("{'AV': 2, 'avfd': true}"_j);
    connect();
    tap("update", "DownloadPopup");
    step(1s);
    EXPECT_THAT(opener->opened, ElementsAre("http://store.test/?id=com.zorvat.multiplayer"));
    // The popup has to survive its own button, and the call below needs it to exist.
    ASSERT_TRUE(DownloadPopup::Inst);

    DownloadPopup::Inst->onClose();
    step(0.6s);
    EXPECT_THAT(texts("DownloadPopup"), IsEmpty());
}

} // namespace
} // namespace zorvat
