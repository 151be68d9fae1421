#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zorvat {

enum class ChooseSERVER { Local, Live, DEV };

/// The ids of an ad network that knows the game by one id and its ads by placement names.
struct AdPlacements {
    std::string _androidGameId = "---Insert Android App id---";
    std::string _iOSGameId = "---Insert iOS App id---";
    std::string _androidBannerAdUnitId = "Banner_Android";
    std::string _androidInterstialAdUnitId = "Interstitial_Android";
    std::string _androidRewardAdUnitId = "Rewarded_Android";
    std::string _iOSBannerAdUnitId = "Banner_iOS";
    std::string _iOSInterstialAdUnitId = "Interstitial_iOS";
    std::string _iOSRewardAdUnitId = "Rewarded_iOS";
};

/// What differs between installations; docs/deployment.md describes each setting.
/// A service whose address is empty is not called.
struct Deployment {
    /// Both throw one line that names the fault and quotes no value.
    static Deployment load(const std::filesystem::path& file);
    static Deployment parse(std::string_view jsonText);

    /// The chosen server's base address, ending in "/".
    const std::string& serverUrl() const { return _server_urls.at(static_cast<std::size_t>(_server)); }

    // The game server
    std::vector<std::string> _server_urls;
    ChooseSERVER _server = ChooseSERVER::Local;
    bool isEncrypt = false;
    bool isDebugLog = false;
    std::string EncKeyString;
    std::string EncIvString;
    std::string _internetCheckUrl;
    std::string uploaderId;

    // Web services and pages
    std::string token;
    std::string game_keyword = "zorvat";
    std::string moreGameServerURL;
    std::string moreGameClickServerURL;
    std::string promotionalOfferURL;
    std::string _offerCheckURL;
    std::string apiURL;
    std::string pagesHost;
    std::string rulesHost;
    std::string privacyHost;
    std::string storeDetailsURL;
    std::string developerPageURL;
    std::string supportEmail;
    std::string _shareTxt = "Come and play Zorvat with me!";

    // Ads
    bool adsTestMode = false;
    std::vector<std::string> TestDeviceIds;
    std::string AN_openAppid;
    std::string AN_bannerid;
    std::string AN_interstialid;
    std::string AN_interstialOnlyid;
    std::string AN_rewadid;
    std::string IOS_openAppid;
    std::string IOS_bannerid;
    std::string IOS_interstialid;
    std::string IOS_interstialOnlyid;
    std::string IOS_rewadid;
    AdPlacements metaAds;
    AdPlacements orvixAds;

    // Sign-in
    std::string webClientId = "<your client id here>";
    std::string facebookAppId;
    std::string facebookPageId;
};

} // namespace zorvat
