#include "device/desktop/stand_ins/stand_ins.h"

#include "platform/ads/ads_manager.h"
#include "support/game_test.h"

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
        step(0.6s);
    }
};

TEST_F(StandInsTest, AVideoIsThereBeforeAnyConsentAndPaysUnlessItIsSkipped) {
    int rewards = 0;
    const auto showVideo = [&](Seconds watched) {
        ASSERT_TRUE(AdsManager::Inst->requestReward([&] { ++rewards; }));
        step(watched);
    };
    showVideo(2.9s);
    EXPECT_TRUE(sees("Rewarded video · Orvix network"));
    press("skipAd");
    EXPECT_EQ(rewards, 0);

    press("Consent");
    showVideo(3.1s);
    EXPECT_TRUE(sees("Rewarded video · Google network"));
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
    AdsManager::Inst->showBanner();
    EXPECT_TRUE(sees("Test ad"));
}

} // namespace
} // namespace zorvat
