/*
 * Runs the Meta Audience Network ads and makes their notices known. onStart sets the placements
 * and loads an interstitial and a rewarded ad; from then on notices reach onReport through
 * NetworkAdapter, are logged by way of the announcements table and may lead to the next load. A
 * banner is loaded on request and shown when its load succeeds.
 */
#include "platform/ads/meta_ad_manager.h"

#include "hub/gs.h"
#include "platform/ads/gdpr_script.h"

namespace zorvat {

namespace {

using enum AdFormat;
using enum AdNotice;

/// How a notice is made known. Its detail follows the log line.
struct Announcement {
    AdFormat format;
    AdNotice notice;
    std::string_view analyticsEvent;
    std::string_view logLine;
};

// Several rows may match one notice: ScreenDestroyed has two for an interstitial and two for a
// rewarded ad, and both are logged in table order. An empty analyticsEvent means log only. A pair
// with no row, such as a banner that closes, passes silently.
constexpr Announcement announcements[] = {
    {Interstitial, Loaded, "", "Interstitial ad loaded."},
    {Interstitial, LoadFailed, "FBInterstitialERR", "Interstitial ad failed to load with error: "},
    {Interstitial, Shown, "FBInterstitialIMP", "Interstitial ad logged impression."},
    {Interstitial, Clicked, "FBInterstitialCLK", "Interstitial ad clicked."},
    {Interstitial, Closed, "FBInterstitialCL", "Interstitial ad did close."},
    {Interstitial, ScreenDestroyed, "", "Interstitial activity destroyed without being closed first."},
    {Interstitial, ScreenDestroyed, "", "Game should resume."},
    {Rewarded, Loaded, "", "RewardedVideo ad loaded."},
    {Rewarded, LoadFailed, "FBRewardedERR", "RewardedVideo ad failed to load with error: "},
    {Rewarded, Shown, "FBRewardedIMP", "RewardedVideo ad logged impression."},
    {Rewarded, Clicked, "FBRewardedCLK", "RewardedVideo ad clicked."},
    {Rewarded, Earned, "FBRewardedVD", "Rewarded video ad validated by server"},
    {Rewarded, NotEarned, "FBRewardedNT-VD", "Rewarded video ad not validated, or no response from server"},
    {Rewarded, Closed, "FBRewardedCL", "Rewarded video ad did close."},
    {Rewarded, ScreenDestroyed, "", "Rewarded video activity destroyed without being closed first."},
    {Rewarded, ScreenDestroyed, "", "Game should resume. User should not get a reward."},
    {Banner, Loaded, "", "Banner loaded"},
    {Banner, LoadFailed, "", "Banner failed to load with error: "},
    {Banner, Shown, "", "Banner logged impression."},
    {Banner, Clicked, "", "Banner clicked."},
};

void announce(AdFormat format, AdNotice notice, std::string_view detail) {
    for (const Announcement& entry : announcements) {
        if (entry.format != format || entry.notice != notice)
            continue;
        // The detail is added for failed loads only, whose log lines end in a colon to receive it.
        Log::info("{}{}", entry.logLine, notice == LoadFailed ? detail : "");
        if (!entry.analyticsEvent.empty())
            GS::CustomeEvents(entry.analyticsEvent);
    }
}

} // namespace

void MetaAdManager::onStart() {
    network = AdNetworks::Inst->meta;
    // The placements come first because they fill _gameId, which initialize passes on.
    usePlacements(GS::Inst->deployment.metaAds);
    // This network takes requests while it is still starting.
    network->initialize({.gameId = _gameId, .testDevices = GDPRScript::TestDeviceIds()},
                        [](const AdNetwork::Started&) {});
    LoadInterstitial();
    LoadRewardedVideo();
}

// wasClosed tells how the ad stood before this notice. With Closed and then ScreenDestroyed, the
// first loads the next ad and the second arrives with wasClosed true and is ignored.
// ScreenDestroyed alone arrives with false, is announced and loads the next ad itself.
void MetaAdManager::onReport(const Report& report) {
    // A screen that goes after its close is the usual end, and the next ad is already on its way.
    if (report.notice == ScreenDestroyed && report.wasClosed)
        return;
    announce(report.slot.request.format, report.notice, report.detail);

    if (&report.slot == &banner) {
        if (report.notice == Loaded)
            BannerVisibility(true, false);
    } else if (report.notice == Closed || report.notice == ScreenDestroyed) {
        load(report.slot);
    }
}

} // namespace zorvat
