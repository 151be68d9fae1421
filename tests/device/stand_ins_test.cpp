#include "device/desktop/stand_ins/stand_ins.h"

#include "device/cloud_service.h"
#include "device/google_accounts.h"
#include "device/notification_tray.h"
#include "device/social_network.h"
#include "platform/ads/ads_manager.h"
#include "support/game_test.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <mutex>
#include <thread>

namespace zorvat {
namespace {

class StandInsTest : public GameTest {
protected:
    StandInsTest() {
        deployment.adsTestMode = true;
        desktop::createStandIns();
        connect();
        step(0.5s);
    }

    static void press(std::string_view id) {
        tap(id);
        // Gives the panels time to react before the next check.
        step(0.6s);
    }
};

TEST_F(StandInsTest, AVideoIsThereBeforeAnyConsentAndPaysUnlessItIsSkipped) {
    int rewards = 0;
    const auto showVideo = [&](Seconds watched) {
        // A failed ASSERT leaves only this lambda, not the whole test.
        ASSERT_TRUE(AdsManager::Inst->requestReward([&] { ++rewards; }));
        step(watched);
    };
    // Left at 2.9 s, the video can only be skipped and pays nothing. At 3.1 s it can be closed,
    // which pays.
    showVideo(2.9s);
    EXPECT_TRUE(sees("Rewarded video · Orvix network"));
    press("skipAd");
    EXPECT_EQ(rewards, 0);

    press("Consent");
    showVideo(3.1s);
    EXPECT_TRUE(sees("Rewarded video · Google network"));
    // Watching long enough is not yet paid; the reward comes with the close.
    EXPECT_EQ(rewards, 0);
    press("closeAd");
    EXPECT_EQ(rewards, 1);
}

TEST_F(StandInsTest, TheBannerComesAndGoes) {
    press("Do not consent");
    AdsManager::Inst->ADMOB_ShowBanner(BannerPosition::TopRight);
    EXPECT_TRUE(sees("Test ad"));
    AdsManager::Inst->hideBanner();
    EXPECT_FALSE(sees("Test ad"));
    // Takes no position: it brings back the banner hidden above.
    AdsManager::Inst->showBanner();
    EXPECT_TRUE(sees("Test ad"));
}

// A banner is an ad that a player reads as a whole: the test notification keeps its gap from the box, not only
// from its text.
TEST_F(StandInsTest, TheTestNotificationKeepsClearOfATopBanner) {
    press("Do not consent");
    AdsManager::Inst->ADMOB_ShowBanner(BannerPosition::TopRight);
    NotificationTray::Inst->schedule({.id = 1, .title = "Timer Bonus", .body = "Your Timer bonus is ready!"});
    stepFrame();
    const Node layer = Stage::layer(Layer::Device);
    const auto box = [](const Node& node) { return node.item()->mapRectToScene(node.item()->boundingRect()); };
    // The gap is 12 canvas units, turned into scene units: 18 at a scale of 1.5.
    const double gap = 12 * Stage::canvas().item()->scale();
    // The notification's box, grown by the gap on each side, must miss the banner. Half a unit is
    // let off for rounding, so a gap of 12 is tested as 11.5.
    EXPECT_FALSE(box(layer.find("notificationTitle").parent())
                     .adjusted(-gap + 0.5, -gap + 0.5, gap - 0.5, gap - 0.5)
                     .intersects(box(layer.find("testAdBanner"))));
}

TEST_F(StandInsTest, SignInAndCloudAnswersComeOnAnotherThread) {
    press("Do not consent");
    // Guards the vector, which other threads fill while this one polls its size.
    std::mutex guard;
    std::vector<std::thread::id> answeredOn;
    // Accepts whatever arguments each service passes, so one callback serves all four calls.
    const auto note = [&](auto...) {
        const std::scoped_lock lock(guard);
        answeredOn.push_back(std::this_thread::get_id());
    };
    GoogleAccounts::Inst->signIn({}, note);
    step(0.6s);
    press("Asha Verma");
    SocialNetwork::Inst->openingLink(note);
    CloudService::Inst->prepare(note);
    CloudService::Inst->fetchPushToken(note);

    ASSERT_TRUE(waitFor([&] {
        const std::scoped_lock lock(guard);
        return answeredOn.size() == 4;
    }));
    // Each entry must differ from the test's own thread; they may equal one another.
    EXPECT_THAT(answeredOn, testing::Each(testing::Ne(std::this_thread::get_id())));
}

} // namespace
} // namespace zorvat
