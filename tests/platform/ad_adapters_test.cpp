/*
 * Drives the real ad adapters of three networks against scripted services, from consent and
 * network start through loading and showing to the payout. A test launches the game, answers the
 * recorded start callbacks, picks a load by network and unit name and tells it notices as the
 * network would. The checks read that load's flags, the number of loads per unit and the letters
 * that rewards add to one string. Settings and deployment values that steer a launch have to be in
 * place before it. Rewards are paid on a frame step, so one must pass before they are read.
 */
#include "hub/analytics.h"
#include "platform/ads/admob_ad_managar.h"
#include "platform/ads/ads_manager.h"
#include "support/game_test.h"
#include "support/scripted_services.h"

namespace zorvat {
namespace {

using enum AdNotice;
using enum AdsPriority;

constexpr std::string_view video = "Rewarded_Android";
constexpr std::string_view interstitial = "Interstitial_Android";

/// The real adapters, whose networks all use the same unit names.
class AdAdaptersTest : public GameTest {
protected:
    AdAdaptersTest() {
        deployment.AN_rewadid = video;
        deployment.AN_interstialid = interstitial;
        deployment.AN_interstialOnlyid = "second";
        deployment.AN_openAppid = "open";
        deployment.AN_bannerid = "banner";
    }

    static AdsManager& ads() { return *AdsManager::Inst; }
    static ScriptedConsent& consent() { return scripted<ScriptedConsent>(); }
    // The cast to a reference throws when a slot holds anything but a scripted network.
    static ScriptedAdNetwork& network(AdsPriority which) {
        const AdNetworks& all = *AdNetworks::Inst;
        return dynamic_cast<ScriptedAdNetwork&>(*(which == Admob ? all.google : which == Orvix ? all.orvix : all.meta));
    }

    // Consent that needs no form lets Google start during the launch, so all three networks have a
    // callback waiting. Answering with an empty result reports success; at(0) throws if a network
    // was not asked to start.
    void startNetworks() {
        consent().stored = AdConsent::Status::NotRequired;
        launch();
        for (const AdsPriority which : {Admob, Orvix, Meta})
            network(which).starts.at(0)({});
    }

    /// Loads this network's video and shows it for a reward that adds `name` to `paid`.
    ScriptedAdNetwork::Load& showVideo(AdsPriority which, char name) {
        ScriptedAdNetwork::Load& load = network(which).last(video);
        load.tell({Loaded});
        // This network has to be asked first, or another one with a loaded video could take the
        // request.
        ads()._rewardPriority = which;
        EXPECT_TRUE(ads().requestReward([this, name] { paid += name; }));
        EXPECT_TRUE(load.shown);
        return load;
    }

    static void resume() {
        Stage::setPaused(true);
        Stage::setPaused(false);
    }

    std::string paid;
};

// A payout needs both Earned and Closed. With Earned then Closed, paid is empty after the first
// notice and "a" after the second; repeating the pair adds no second letter.
TEST_F(AdAdaptersTest, AVideoPaysOnceWhenBothItsNoticesHaveComeInEitherOrder) {
    startNetworks();
    const std::pair<std::vector<AdNotice>, std::string> cases[] = {
        {{Earned, Closed}, "a"}, {{Closed, Earned}, "a"},   {{Earned, Closed, Earned, Closed}, "a"},
        {{Closed}, ""},          {{NotEarned, Closed}, ""},
    };
    for (const AdsPriority which : {Admob, Orvix, Meta}) {
        for (const auto& [notices, expected] : cases) {
            paid.clear();
            ScriptedAdNetwork::Load& shown = showVideo(which, 'a');
            for (std::size_t index = 0; const AdNotice notice : notices) {
                shown.tell({notice});
                stepFrame();
                EXPECT_EQ(paid, index++ == 0 ? "" : expected);
            }
            EXPECT_TRUE(shown.destroyed);
            EXPECT_FALSE(ads().isRewardAdAvailable());
        }
    }
}

// Each load keeps its own reward. The late Earned completes the pair for 'w' while 's' is on
// screen, and 's' closes unearned, so each of the three networks adds one 'w'.
TEST_F(AdAdaptersTest, ALateNoticePaysItsOwnVideoAndNotTheSkippedOneAfterIt) {
    startNetworks();
    for (const AdsPriority which : {Admob, Orvix, Meta}) {
        ScriptedAdNetwork::Load& watched = showVideo(which, 'w');
        watched.tell({Closed});
        ScriptedAdNetwork::Load& skipped = showVideo(which, 's');
        watched.tell({Earned});
        skipped.tell({Closed});
        stepFrame();
    }
    EXPECT_EQ(paid, "www");
}

TEST_F(AdAdaptersTest, NetworksThatAreNotReadyReloadAndPassTheRequestOn) {
    startNetworks();
    const AdsPriority orders[][3] = {{Admob, Orvix, Meta}, {Orvix, Meta, Admob}, {Meta, Admob, Orvix}};
    for (const std::string_view unit : {interstitial, video}) {
        const bool isVideo = unit == video;
        for (const auto& [first, second, third] : orders) {
            SCOPED_TRACE(fmt::format("{} first, for {}", static_cast<int>(first), unit));
            // The loads are taken before the first show call, because showing replaces loads and
            // last would then return the replacements.
            ScriptedAdNetwork::Load& failed = network(first).last(unit);
            ScriptedAdNetwork::Load& loading = network(second).last(unit);
            ScriptedAdNetwork::Load& ready = network(third).last(unit);
            failed.tell({LoadFailed});
            ready.tell({Loaded});
            EXPECT_FALSE(failed.destroyed);
            (isVideo ? ads()._rewardPriority : ads()._interstitialPriority) = first;
            const auto show = [&] { isVideo ? ads().showRewardAd() : ads().showInterstitialAd(); };

            // With anyOneAd set, the request stops at the first network: its failed load is
            // destroyed, the second is left loading and the ready third stays unshown.
            gs()._config.anyOneAd = true;
            EXPECT_FALSE(isVideo && ads().isRewardAdAvailable());
            show();
            EXPECT_TRUE(failed.destroyed);
            EXPECT_FALSE(loading.destroyed || ready.shown);

            gs()._config.anyOneAd = false;
            EXPECT_TRUE(!isVideo || ads().isRewardAdAvailable());
            EXPECT_FALSE(loading.destroyed);
            show();
            EXPECT_TRUE(loading.destroyed && ready.shown);
            // Closing makes the third network fetch a new ad, which the next order needs as its
            // loading one.
            ready.tell({Closed});
            EXPECT_TRUE(ready.destroyed);
        }
    }
}

TEST_F(AdAdaptersTest, AVideoThatFailsToShowOrLosesItsScreenPaysNothing) {
    startNetworks();
    showVideo(Admob, 'a').tell({ShowFailed});
    EXPECT_EQ(network(Admob).loadsOf(video), 1);
    EXPECT_FALSE(ads().isRewardAdAvailable());

    // The screen goes away without a Closed notice: Earned alone does not pay, yet Meta fetches a
    // replacement.
    showVideo(Meta, 'm').tell({Earned, ScreenDestroyed});
    EXPECT_EQ(network(Meta).loadsOf(video), 2);

    showVideo(Orvix, 'o').tell({ShowFailed});
    EXPECT_TRUE(ads().isRewardAdAvailable());
    stepFrame();
    EXPECT_EQ(paid, "");
}

// The setting is stored before the start, so Google loads its video and nothing else, even after a
// banner is requested.
TEST_F(AdAdaptersTest, WithAdsOffOnlyVideosShowAndTheyStillPay) {
    Settings::set("ADS", "NO");
    startNetworks();
    ads().ADMOB_ShowBanner(BannerPosition::TopRight);
    ASSERT_EQ(network(Admob).loads.size(), 1);
    EXPECT_EQ(network(Admob).loadsOf(video), 1);

    ScriptedAdNetwork::Load& ready = network(Orvix).last(interstitial);
    ready.tell({Loaded});
    ads()._interstitialPriority = Orvix;
    ads().showInterstitialAd();
    EXPECT_FALSE(ready.shown);

    showVideo(Admob, 'a').tell({Earned, Closed});
    stepFrame();
    EXPECT_EQ(paid, "a");
}

TEST_F(AdAdaptersTest, TestModeUsesTheNetworksOwnUnits) {
    deployment.adsTestMode = true;
    startNetworks();
    // The fixture names five units, but four loads go out at the start, all under the network's
    // own test name.
    EXPECT_EQ(network(Admob).loadsOf("test-unit"), 4);
    EXPECT_EQ(network(Admob).last("test-unit").request.extras.at("color_bg"), "9B30FF");
}

TEST_F(AdAdaptersTest, AFailedStartLeavesGoogleOffWhileOrvixLoadsOnDemand) {
    consent().stored = AdConsent::Status::Obtained;
    launch();
    network(Admob).starts.at(0)({.error = "down"});
    network(Orvix).starts.at(0)({.error = "down"});
    EXPECT_THAT(network(Orvix).loads, testing::IsEmpty());

    ads().showRewardAd();
    ads().showInterstitialAd();
    EXPECT_THAT(network(Admob).loads, testing::IsEmpty());
    EXPECT_FALSE(logged("Interstitial ad is not ready yet."));
    EXPECT_EQ(network(Orvix).loadsOf(video), 1);
    EXPECT_EQ(network(Orvix).loadsOf(interstitial), 1);
}

TEST_F(AdAdaptersTest, GoogleStartsOnceAndOnlyAfterTheFormIsAnswered) {
    launch();
    consent().stored = AdConsent::Status::Required;
    EXPECT_EQ(consent().answer(), "refresh");
    EXPECT_EQ(consent().answer(), "loadForm");
    EXPECT_THAT(network(Admob).starts, testing::IsEmpty());

    // The decision is in place before showForm is answered, as it would be once the player has
    // closed the form. Another loadForm follows.
    consent().stored = AdConsent::Status::Obtained;
    EXPECT_EQ(consent().answer(), "showForm");
    EXPECT_EQ(consent().answer(), "loadForm");
    EXPECT_EQ(consent().answer(), "");
    AdmobAdManagar::Inst->InitializeGoogleMobileAds();
    EXPECT_EQ(network(Admob).starts.size(), 1);
}

// With no form to show, the procedure ends after the refresh and Google stays off. Orvix was asked
// to start without waiting for consent, so it can still offer a video.
TEST_F(AdAdaptersTest, AFirstRunWithoutAFormLeavesGoogleOffButHasVideos) {
    consent().formExists = false;
    launch();
    EXPECT_EQ(consent().answer(), "refresh");
    EXPECT_EQ(consent().answer(), "");
    EXPECT_THAT(network(Admob).starts, testing::IsEmpty());

    network(Orvix).starts.at(0)({});
    network(Orvix).last(video).tell({Loaded});
    EXPECT_TRUE(ads().isRewardAdAvailable());
}

TEST_F(AdAdaptersTest, AConsentErrorEndsTheProcedure) {
    launch();
    consent().stored = AdConsent::Status::NotRequired;
    // The error wins over the stored status, which alone would have let Google start.
    consent().answer("offline");
    EXPECT_EQ(consent().answer(), "");
    EXPECT_THAT(network(Admob).starts, testing::IsEmpty());
}

TEST_F(AdAdaptersTest, TheFirstLaunchShowsAppOpenAdsOnResumeOnlyAndFarApart) {
    startNetworks();
    EXPECT_EQ(Settings::getInt("app_launch_counter"), 1);
    ScriptedAdNetwork::Load& first = network(Admob).last("open");
    first.tell({Loaded});
    step(0.5s);
    EXPECT_FALSE(first.shown);
    resume();
    EXPECT_TRUE(first.shown);

    first.tell({Closed});
    ScriptedAdNetwork::Load& second = network(Admob).last("open");
    second.tell({Loaded});
    // The gap is measured on the calendar date, moved here without running the game: 999 seconds
    // after the first ad are too few, 1001 are enough.
    Clock::setDate(Clock::date() + 999s);
    resume();
    EXPECT_FALSE(second.shown);
    Clock::setDate(Clock::date() + 2s);
    resume();
    EXPECT_TRUE(second.shown);
}

TEST_F(AdAdaptersTest, ALaterLaunchShowsOneAppOpenAdWheneverItLoads) {
    Settings::set("app_launch_counter", 1);
    startNetworks();
    const Node cover = AdmobAdManagar::Inst->openAdDummy = fromQml("Item { visible: false }");
    step(2s);
    ScriptedAdNetwork::Load& first = network(Admob).last("open");
    first.tell({Loaded});
    step(0.3s);
    EXPECT_TRUE(first.shown && cover.active());

    first.tell({Closed});
    // This launch has already shown its one ad, so the replacement loads but is not shown, and the
    // cover is gone.
    network(Admob).last("open").tell({Loaded});
    step(0.5s);
    EXPECT_FALSE(network(Admob).last("open").shown || cover.active());
}

// Hiding is remembered while the banner loads, so Loaded alone does not show it. After
// ADMOB_BannerVisibility(false, true) has destroyed it, showBanner does not load another.
TEST_F(AdAdaptersTest, ABannerThatWasHiddenWhileLoadingStaysHiddenAndADestroyedOneStaysGone) {
    startNetworks();
    ads().ADMOB_ShowBanner(BannerPosition::TopRight);
    ScriptedAdNetwork::Load& banner = network(Admob).last("banner");
    ads().hideBanner();
    banner.tell({Loaded});
    EXPECT_FALSE(banner.shown);
    ads().showBanner();
    EXPECT_TRUE(banner.shown);

    ads().ADMOB_BannerVisibility(false, true);
    ads().showBanner();
    EXPECT_TRUE(banner.destroyed);
    EXPECT_EQ(network(Admob).loadsOf("banner"), 1);
}

TEST_F(AdAdaptersTest, MetaReportsItsAdsToAnalytics) {
    startNetworks();
    std::vector<std::string> events;
    Owner listener;
    listener.listen(Analytics::onEvent, [&](std::string_view name, const Json&) { events.emplace_back(name); });

    network(Meta).last(interstitial).tell({LoadFailed, Loaded, Shown, Clicked, Closed, ScreenDestroyed});
    network(Meta).last(video).tell({LoadFailed, Loaded, Shown, Clicked, NotEarned, Earned, Closed});
    EXPECT_THAT(events, testing::ElementsAre("FBInterstitialERR", "FBInterstitialIMP", "FBInterstitialCLK",
                                             "FBInterstitialCL", "FBRewardedERR", "FBRewardedIMP", "FBRewardedCLK",
                                             "FBRewardedNT-VD", "FBRewardedVD", "FBRewardedCL"));
    // LoadFailed, Closed and ScreenDestroyed all came in, yet just one reload followed: the first
    // load and its replacement make two.
    EXPECT_EQ(network(Meta).loadsOf(interstitial), 2);
}

} // namespace
} // namespace zorvat
