/*
 * Covers what the game asks of the store and the notification tray: ratings, updates and the timer
 * bonus reminder. The scripted store records each request, and a test answers it by its position
 * in the list, while a fake browser counts the store pages opened. Ratings try the review inside
 * the game first and fall back on the page.
 */
#include "platform/notification_controller.h"
#include "platform/store/in_app_review_manager.h"
#include "platform/store/in_app_update_manager.h"
#include "rewards/timer_controller.h"
#include "support/fake_device.h"
#include "support/game_test.h"
#include "support/scripted_services.h"

namespace zorvat {
namespace {

class AppStoreTest : public GameTest {
protected:
    // Logging in already asks for a review ticket and an update check, so those are the first
    // entries in the store's lists.
    AppStoreTest() { logIn(); }

    ScriptedStore& store = scripted<ScriptedStore>();
    ScriptedTray& tray = scripted<ScriptedTray>();
    Ref<FakeAddressOpener> browser = fake<FakeAddressOpener>();
};

TEST_F(AppStoreTest, TheFirstRatingIsInTheGameAndLaterOnesOnTheStorePage) {
    store.ticketRequests.at(0)({.id = "t"});
    tap("rate");
    store.reviews.at(0)("");
    EXPECT_THAT(browser->opened, testing::IsEmpty());
    EXPECT_THAT(Settings::getString("rateDate"), testing::HasSubstr("2030"));

    tap("rate");
    EXPECT_EQ(store.reviews.size(), 1);
    EXPECT_EQ(browser->opened.size(), 1);
}

TEST_F(AppStoreTest, WithoutATicketTheStorePageOpensExactlyOnce) {
    // Nobody has asked to rate yet, so this failure opens no page; the second one answers
    // RATE_GAME and does.
    store.ticketRequests.at(0)({.error = "no"});
    EXPECT_THAT(browser->opened, testing::IsEmpty());
    InAppReviewManager::Inst->RATE_GAME();
    store.ticketRequests.at(1)({.error = "no"});
    EXPECT_EQ(browser->opened.size(), 1);
    EXPECT_THAT(store.reviews, testing::IsEmpty());
}

TEST_F(AppStoreTest, AFailedReviewFallsBackOnTheStorePage) {
    InAppReviewManager::Inst->RATE_GAME();
    store.ticketRequests.at(1)({.id = "t"});
    store.reviews.at(0)("failed");
    EXPECT_EQ(browser->opened.size(), 1);
}

TEST_F(AppStoreTest, ALoginUpdatesOnlyWhenTheStoreCanDoSoAtOnce) {
    ASSERT_EQ(store.checks.size(), 1);
    // An update needs both flags and no error; each entry breaks one of these conditions.
    const AppStore::UpdateInfo refusals[] = {{false, true}, {true, false}, {true, true, "offline"}};
    for (const AppStore::UpdateInfo& info : refusals) {
        InAppUpdateManager::Inst->CheckForAppUpdate();
        store.checks.back()(info);
    }
    EXPECT_EQ(store.updates, 0);
    store.checks.front()({true, true});
    EXPECT_EQ(store.updates, 1);
}

TEST_F(AppStoreTest, TheTimerBonusKeepsOneReminderAndCountsOnWhenItIsRefused) {
    NotificationController::Inst->ScheduleLocalNotification({1s, 2s}, "t", "b");
    EXPECT_EQ(tray.pending.at(1).id, 2);

    TimerController::Inst->InitTimer(std::numeric_limits<std::int64_t>::max());
    // Of the three calls, just this one leaves a reminder: the huge and the negative time add
    // none, and the two scheduled above are gone.
    TimerController::Inst->InitTimer(90);
    TimerController::Inst->InitTimer(-1);
    ASSERT_EQ(tray.pending.size(), 1);
    EXPECT_EQ(tray.pending[0].id, 1);
    EXPECT_EQ(tray.pending[0].delay, 90s);
    EXPECT_EQ(tray.pending[0].title, "Timer Bonus");

    tray.refuses = true;
    TimerController::Inst->InitTimer(61);
    // The countdown starts one second down: 61 becomes 60, shown as 01:00.
    EXPECT_EQ(TimerController::Inst->CollectTimer, "01:00");
}

} // namespace
} // namespace zorvat
