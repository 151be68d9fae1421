/*
 * Serves Google's banner, interstitial, rewarded and app-open ads. `onStart` only prepares the
 * requests; loads are held back until `InitializeGoogleMobileAds` has been called and
 * `onInitialized` has seen it succeed. From then on `onReport` refills each slot but the banner
 * when its ad closes. App-open ads are shown by a start-up poll and on resume, and both record the
 * time in `_adLastShowTime`.
 */
#include "platform/ads/admob_ad_managar.h"

#include "hub/gs.h"
#include "platform/ads/ads_manager.h"
#include "platform/ads/gdpr_script.h"
#include "platform/ads/in_app_manager.h"

namespace zorvat {

namespace {

constexpr std::string_view launchCounterKey = "app_launch_counter";
constexpr Seconds startupPollPeriod = 0.2s;
/// The least time between an app-open ad and the one that a resume shows.
constexpr Seconds foregroundOpenAddSecondFactor = 1000s;

} // namespace

void AdmobAdManagar::onStart() {
    network = AdNetworks::Inst->google;
    _testMode = AdsManager::Inst->adsTestMode;

    // A stored 4 becomes 5. The cap comes before the addition, so a counter at the largest `int`
    // stays there instead of overflowing.
    app_launch_counter = std::min(Settings::getInt(launchCounterKey), std::numeric_limits<int>::max() - 1) + 1;
    Settings::set(launchCounterKey, app_launch_counter);
    Settings::save();

    const Deployment& ids = GS::Inst->deployment;
    _appOpenAd.request = CreateAdRequest(AdFormat::AppOpen, ids.AN_openAppid);
    banner.request = CreateAdRequest(AdFormat::Banner, ids.AN_bannerid);
    interstitialAd.request = CreateAdRequest(AdFormat::Interstitial, ids.AN_interstialid);
    _interstitialOnlyAd.request = CreateAdRequest(AdFormat::Interstitial, ids.AN_interstialOnlyid);
    rewardedAd.request = CreateAdRequest(AdFormat::Rewarded, ids.AN_rewadid);
}

AdRequest AdmobAdManagar::CreateAdRequest(AdFormat format, const std::string& unitId) const {
    // In test mode the configured id is not used at all, so a format without one still gets an ad.
    if (!_testMode)
        return {.format = format, .unitId = unitId};
    return {.format = format, .unitId = network->testUnit(format), .isSample = true, .extras{{"color_bg", "9B30FF"}}};
}

void AdmobAdManagar::InitializeGoogleMobileAds() {
    // Later calls do nothing, even if the first is still running or has failed.
    if (std::exchange(isStarted, true))
        return;
    Log::info("Google Mobile Ads Initializing.");
    network->initialize({.testMode = _testMode, .testDevices = GDPRScript::TestDeviceIds()},
                        guard([this](const AdNetwork::Started& started) { onInitialized(started); }));
}

void AdmobAdManagar::onInitialized(const AdNetwork::Started& started) {
    if (!started.error.empty())
        return Log::warning("Google Mobile Ads initialization failed.");
    for (const auto& [name, state] : started.partners)
        Log::info("Adapter {0} is {1}", name, state);
    _isInitialized = true;
    Log::info("Google Mobile Ads initialization complete.");

    // Hidden ads hold back the interstitials and the app-open ad, but not the rewarded video
    // below.
    if (InAppManager::Inst->isAdsVisible()) {
        for (Slot* slot : {&_appOpenAd, &interstitialAd, &_interstitialOnlyAd})
            load(*slot);
        if (app_launch_counter > 1) {
            // The poll is stored before the first direct try, since that try cancels it if the ad
            // is ready. The other way round, it would start after the ad and show another.
            startupPoll = every(startupPollPeriod, [this] { onStartupAppOpen(); });
            onStartupAppOpen();
        }
    }
    load(rewardedAd);
}

void AdmobAdManagar::load(Slot& slot) {
    // Holds back loads before the network has started and for formats that have no unit id.
    if (_isInitialized && !slot.request.unitId.empty())
        NetworkAdapter::load(slot);
}

void AdmobAdManagar::ShowBanner(BannerPosition position) {
    banner.request.position = position;
    load(banner);
    BannerVisibility(true, false);
}

bool AdmobAdManagar::showInterstitial(Slot& slot) {
    // A plain false, without a load, lets `AdsManager` go on to the next network.
    if (!_isInitialized || slot.request.unitId.empty())
        return false;
    Log::info("{}", isReady(slot) ? "Showing interstitial ad." : "Interstitial ad is not ready yet.");
    return showOrLoad(slot);
}

bool AdmobAdManagar::ShowRewardBasedVideo(OnRewardedVideoCOMPLETE rewarded) {
    return showOrLoad(rewardedAd, std::move(rewarded));
}

bool AdmobAdManagar::IsOpenAdAvailable() const { return InAppManager::Inst->isAdsVisible() && isReady(_appOpenAd); }

void AdmobAdManagar::onStartupAppOpen() {
    if (!IsOpenAdAvailable())
        return;
    // The cover stays up until `onReport` hears that the app-open ad has closed or failed to show.
    openAdDummy.show();
    startupPoll.cancel();
    ShowAppOpenAd();
}

void AdmobAdManagar::onPause(bool paused) {
    // No earlier ad counts as due. After one, a resume 1000 seconds later is still too early and
    // 1001 seconds is enough.
    const bool isDue = !_adLastShowTime || Clock::date() - *_adLastShowTime > foregroundOpenAddSecondFactor;
    if (!paused && isDue && IsOpenAdAvailable())
        ShowAppOpenAd();
}

void AdmobAdManagar::ShowAppOpenAd() {
    // The ad is not tested for null here, so callers check `IsOpenAdAvailable` first.
    _appOpenAd.ad->show();
    _adLastShowTime = Clock::date();
    Log::info("Showing app open ad.");
}

void AdmobAdManagar::onReport(const Report& report) {
    using enum AdNotice;
    if (&report.slot == &_appOpenAd && (report.notice == Closed || report.notice == ShowFailed))
        openAdDummy.hide();

    const std::string& unit = report.slot.request.unitId;
    switch (report.notice) {
    case Loaded:
        return Log::info("Ad {} loaded.", unit);
    case LoadFailed:
        return Log::warning("Ad {} failed to load: {}", unit, report.detail);
    case ShowFailed:
        return Log::warning("Ad {} failed to show: {}", unit, report.detail);
    case Earned:
        return Log::info("Ad {} granted a reward: {}", unit, report.detail);
    case Closed:
        Log::info("Ad {} closed.", unit);
        // A closed ad is spent, so its successor loads now. A banner is loaded by `ShowBanner`
        // instead, and failures start no load from here.
        if (&report.slot != &banner)
            load(report.slot);
        return;
    default:
        return;
    }
}

} // namespace zorvat
