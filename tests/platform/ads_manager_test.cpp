/*
 * Checks how the ads manager passes a request from one network to the next, and when it shows
 * nothing at all. The fixture launches the game and then puts fakes in the manager's three network
 * slots; these count what they are asked for and hold the callback that ends a video. Tests set
 * priorities and switches on the manager and the game state, make a request and compare the
 * counts.
 */
#include "platform/ads/ads_manager.h"
#include "support/fake_device.h"
#include "support/game_test.h"

namespace zorvat {
namespace {

using Counts = std::array<int, 3>;

class AdsManagerTest : public GameTest {
protected:
    AdsManagerTest() {
        launch();
        replaceNetworks();
    }

    static AdsManager& ads() { return *AdsManager::Inst; }

    // New fakes start counting from zero, so each case can compare absolute counts.
    void replaceNetworks() {
        ads()._admob_manager = (google = fake<FakeAdNetwork>()).get();
        ads()._orvix_manager = (orvix = fake<FakeAdNetwork>()).get();
        ads()._fb_manager = (meta = fake<FakeAdNetwork>()).get();
    }

    Counts asked(int FakeAdNetwork::*count) const { return {(*google).*count, (*orvix).*count, (*meta).*count}; }

    Ref<FakeAdNetwork> google, orvix, meta;
};

TEST_F(AdsManagerTest, NetworksAreAskedInTurnUntilOneIsReady) {
    using enum AdsPriority;
    const struct {
        AdsPriority first;
        bool anyOneAd;
        // Both lists stand in the fixed order Google, Orvix, Meta, not in the order of asking.
        // With Meta first and ready {1, 1, 0}, Meta is asked, the turn wraps round to Google,
        // which is ready, and Orvix is left out: {1, 0, 1}.
        std::tuple<bool, bool, bool> ready;
        Counts asked;
        bool available;
    } cases[] = {
        {Admob, false, {1, 1, 1}, {1, 0, 0}, true}, {Admob, false, {0, 1, 1}, {1, 1, 0}, true},
        {Orvix, false, {1, 0, 1}, {0, 1, 1}, true}, {Meta, false, {1, 1, 0}, {1, 0, 1}, true},
        {Meta, false, {0, 0, 0}, {1, 1, 1}, false}, {Orvix, true, {1, 0, 1}, {0, 1, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        replaceNetworks();
        std::tie(google->ready, orvix->ready, meta->ready) = c.ready;
        gs()._config.anyOneAd = c.anyOneAd;

        ads()._interstitialPriority = c.first;
        ads().showInterstitialAd();
        EXPECT_EQ(asked(&FakeAdNetwork::interstitials), c.asked);

        // Moves the case's priority over to videos and sets the other back to Admob, so reading
        // the wrong field gives wrong counts.
        ads()._rewardPriority = std::exchange(ads()._interstitialPriority, Admob);
        EXPECT_EQ(ads().isRewardAdAvailable(), c.available);
        ads().showRewardAd();
        EXPECT_EQ(asked(&FakeAdNetwork::videos), c.asked);
    }
}

TEST_F(AdsManagerTest, AnAbsentNetworkIsSkippedUnlessItIsTheOnlyOne) {
    google->destroy();
    ads().showInterstitialOnlyAd();
    ads().hideBanner();
    ads().showInterstitialAd();
    EXPECT_EQ(orvix->interstitials, 1);

    gs()._config.anyOneAd = true;
    ads().requestRewardOrToast({});
    step(0.5s);
    EXPECT_TRUE(sees("Reward based video not available! Please try again later."));
}

TEST_F(AdsManagerTest, WithAdsOffOrNoNetworkOnlyRewardedVideosShow) {
    const auto device = fake<FakeDevice>();
    int rewards = 0;
    for (const bool online : {false, true}) {
        // Each pass has one reason to hold ads back: first no connection, then the setting.
        device->online = online;
        Settings::set("ADS", online ? "NO" : "YES");
        ads().showInterstitialAd();
        ads().showInterstitialOnlyAd();
        ads().ADMOB_ShowBanner(BannerPosition::TopRight);
        ASSERT_TRUE(ads().requestReward([&] { ++rewards; }));
        google->finishVideo();
    }
    EXPECT_EQ(google->interstitials + google->secondUnitInterstitials, 0);
    EXPECT_FALSE(google->hasBanner);
    EXPECT_EQ(rewards, 2);
}

TEST_F(AdsManagerTest, AVideoGivesTheRewardThatItWasShownFor) {
    std::string rewards;
    ads().requestReward([&] { rewards += "first"; });
    // The next request overwrites the fake's callback, so the first one is copied to let that
    // video end late.
    const auto finishFirstVideo = google->finishVideo;
    ads().requestReward([&] { rewards += "second"; });
    finishFirstVideo();
    ads().requestReward({});
    google->finishVideo();
    EXPECT_EQ(rewards, "first");
}

TEST_F(AdsManagerTest, TheAdChanceIncludesItsBoundAndItsLowerHalfGoesToTheSecondUnit) {
    const auto unitFor = [&](int chance) {
        replaceNetworks();
        Chance::seed(1);
        gs().showAd(chance);
        return std::pair(google->interstitials, google->secondUnitInterstitials);
    };
    Chance::seed(1);
    const int draw = Chance::range(0, 100);
    // Reseeding makes showAd draw this same number. For a draw of 40, a chance of 39 shows
    // nothing, 40 to 79 use the first unit and 80 the second. A draw of 0 would make draw and 2 *
    // draw the same chance.
    ASSERT_GT(draw, 0);

    EXPECT_EQ(unitFor(draw - 1), std::pair(0, 0));
    EXPECT_EQ(unitFor(draw), std::pair(1, 0));
    EXPECT_EQ(unitFor(2 * draw - 1), std::pair(1, 0));
    EXPECT_EQ(unitFor(2 * draw), std::pair(0, 1));
    gs()._myDetail.iOnly = false;
    EXPECT_EQ(unitFor(2 * draw), std::pair(1, 0));
    gs()._myDetail.ad = false;
    EXPECT_EQ(unitFor(100), std::pair(0, 0));
}

} // namespace
} // namespace zorvat
