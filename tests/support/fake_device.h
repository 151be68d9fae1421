/*
 * Stands in for the device's services with fixed answers and public fields. Some fields are
 * switches a test sets beforehand, such as `online` and `ready`; the others record what the game
 * asked for. `fake` builds a service on the device layer, while web views come from `FakeWebViews`
 * as the game opens them.
 */
#pragma once

#include "device/address_opener.h"
#include "device/clipboard.h"
#include "device/device_info.h"
#include "device/web_view.h"
#include "engine/scene/stage.h"
#include "platform/ads/ad_adapter.h"

// Creating a service puts it in place of the desktop's, since the newest instance is `Inst`.

namespace zorvat {

struct FakeDevice : DeviceInfo {
    std::string uniqueId() const override { return "test-device"; }
    std::string operatingSystem() const override { return "Test OS"; }
    std::string engineVersion() const override { return "1"; }
    std::string model() const override { return "Test model"; }
    std::string name() const override { return "Test name"; }
    std::string type() const override { return "Handheld"; }
    bool reachable() const override { return online; }
    void vibrate() override { ++vibrations; }

    bool online = true;
    int vibrations = 0;
};

// Holds the last copied text alone; each copy replaces the one before.
struct FakeClipboard : Clipboard {
    void copy(std::string_view value) override { text = value; }

    std::string text;
};

struct FakeAddressOpener : AddressOpener {
    void launch(const std::string& address) override { opened.push_back(address); }

    std::vector<std::string> opened;
};

struct FakeWebView : WebView {
    // Nothing is loaded or run. A new address replaces the old one, but the scripts of earlier
    // pages stay in the list.
    void load(const std::string& value) override { address = value; }
    void evaluate(const std::string& script) override { scripts.push_back(script); }

    std::string address;
    std::vector<std::string> scripts;
};

struct FakeWebViews : WebViews {
    Ref<WebView> open(const Node& frame) override {
        // Each opening replaces `newest`, so a test that needs an earlier view must take its own
        // reference first.
        newest = create<FakeWebView>(frame);
        return newest.get();
    }

    Ref<FakeWebView> newest;
};

/// Takes effect once it is one of the three networks of `AdsManager`.
struct FakeAdNetwork : AdAdapter {
    bool ShowInterstial() override {
        ++interstitials;
        return ready;
    }
    void ShowInterstialOnly() override { ++secondUnitInterstitials; }
    // The reward is held back until the test calls `finishVideo`, which may be after the asking
    // screen has closed. When `ready` is false the callback is dropped and `finishVideo` stays as
    // it was.
    bool ShowRewardBasedVideo(OnRewardedVideoCOMPLETE rewarded) override {
        ++videos;
        if (ready)
            finishVideo = std::move(rewarded);
        return ready;
    }
    bool isRewardReady() const override { return ready; }
    void ShowBanner(BannerPosition) override { hasBanner = bannerVisible = true; }
    void BannerVisibility(bool isVisible, bool destroy) override {
        // Set first, because visibility depends on it. `destroy` outweighs `isVisible`: with both
        // true, both fields end up false, and showing has no effect until the next `ShowBanner`.
        hasBanner = hasBanner && !destroy;
        bannerVisible = hasBanner && isVisible;
    }

    bool ready = true;
    // How often each was asked for, ready or not.
    int interstitials = 0;
    int secondUnitInterstitials = 0;
    int videos = 0;
    bool hasBanner = false;
    bool bannerVisible = false;
    /// Gives the reward of the last video.
    OnRewardedVideoCOMPLETE finishVideo;
};

template <class Fake>
Ref<Fake> fake() {
    // Returns the fake's own type, which keeps its recorded fields within reach.
    return create<Fake>(Stage::layer(Layer::Device));
}

} // namespace zorvat
