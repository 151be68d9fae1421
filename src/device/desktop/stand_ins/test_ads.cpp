/*
 * Plays the part of the ad networks with labelled test ads. `load` makes an ad that reports
 * `Loaded` after a short wait; showing it puts a banner or a card on the device layer. The
 * listener given at loading is passed on to the card, which reports `Shown`, `Earned` for a
 * watched rewarded video, and `Closed`. An ad takes its banner down with it, but a card stays
 * until the player closes it.
 */
#include "device/ad_network.h"
#include "device/desktop/sheet.h"
#include "device/desktop/stand_ins/stand_ins.h"

namespace zorvat::desktop {

namespace {

constexpr Seconds videoLength = 3s;

std::string_view nameOf(AdFormat format) {
    // Indexed by the value of the enum, so the names must follow the order in which `AdFormat`
    // declares its formats.
    constexpr std::string_view names[] = {"Banner", "Interstitial", "Rewarded video", "App-open ad"};
    return names[static_cast<int>(format)];
}

class TestAdBanner : public Screen<TestAdBanner> {
public:
    void show(std::string_view network, BannerPosition position) {
        using enum BannerPosition;
        caption.setText(fmt::format("Test ad · {}", network));
        // Three flags carry the position to the layout: `BottomLeft` sets atBottom and atLeft,
        // while `Bottom` sets atBottom alone. A position that is not named here leaves all three
        // false.
        node().set("atBottom", position == Bottom || position == BottomLeft || position == BottomRight);
        node().set("atLeft", position == TopLeft || position == BottomLeft);
        node().set("atRight", position == TopRight || position == BottomRight);
    }

private:
    Label caption{this, "bannerText"};
};

class TestAdCard : public Sheet<TestAdCard> {
public:
    void show(std::string_view network, AdFormat format, AdNetwork::Listener listener) {
        notify = std::move(listener);
        source.setText(fmt::format("{} · {}", nameOf(format), network));
        node().set("isVideo", format == AdFormat::Rewarded);
        after(0s, [this] { notify(AdNotice::Shown, {}); });
        // Only a rewarded ad plays a video; the others just wait to be closed and never report
        // `Earned`.
        if (format != AdFormat::Rewarded)
            return;
        // The task is kept so that closing the card early can stop it before the reward is given.
        video = tweenValue(*this, 0, 1, [this](double played) { node().set("played", played); })
                    .over(videoLength)
                    .then([this] { finishVideo(); });
    }

private:
    // The card stays open after the reward, so `Earned` comes before `Closed`.
    void finishVideo() {
        node().set("isRewarded", true);
        notify(AdNotice::Earned, "1 test reward");
    }

    void onAction(std::string_view id) override {
        if (id == "skipAd" || id == "closeAd")
            onBackKey();
        else
            Sheet::onAction(id);
    }

    void onBackKey() override {
        // Stopped first, so that a video left early cannot earn its reward during the closing
        // motion.
        video.cancel();
        closeWith([this] { notify(AdNotice::Closed, {}); });
    }

    Label source{this, "adSource"};
    AdNetwork::Listener notify;
    Task video;
};

class TestAd final : public Ad {
public:
    TestAd(std::string network, AdRequest request, AdNetwork::Listener listener)
        : network_(std::move(network)), request_(std::move(request)), notify_(std::move(listener)) {
        loading_.after(answerTime, [this] {
            // Set before the listener is told, so it can call `show` straight from `Loaded`.
            ready_ = true;
            notify_(AdNotice::Loaded, {});
        });
    }
    ~TestAd() override { hide(); }

    bool canShow() const override { return ready_; }

    // An ad gives one card: `exchange` clears `ready_`, and nothing sets it again, so another card
    // needs another `load`. A banner does not look at `ready_`, and showing it again while it is
    // up changes nothing.
    void show() override {
        const Node layer = Stage::layer(Layer::Device);
        if (request_.format != AdFormat::Banner) {
            if (std::exchange(ready_, false))
                create<TestAdCard>(layer)->show(network_, request_.format, notify_);
        } else if (!banner_) {
            banner_ = create<TestAdBanner>(layer);
            banner_->show(network_, request_.position);
        }
    }

    void hide() override {
        if (banner_)
            banner_->destroy();
    }

private:
    std::string network_;
    AdRequest request_;
    AdNetwork::Listener notify_;
    Owner loading_;
    // Only a banner is remembered, which is why `hide` has no effect on a card.
    Ref<TestAdBanner> banner_;
    bool ready_ = false;
};

class TestAdNetwork final : public AdNetwork {
public:
    explicit TestAdNetwork(std::string name) : name_(std::move(name)) {}

    void initialize(const Options&, std::function<void(const Started&)> done) override {
        after(answerTime, [done = std::move(done)] { done({}); });
    }

    std::unique_ptr<Ad> load(const AdRequest& request, Listener listener) override {
        return std::make_unique<TestAd>(name_, request, std::move(listener));
    }

    // For a banner this gives "test/Banner".
    std::string testUnit(AdFormat format) const override { return fmt::format("test/{}", nameOf(format)); }

private:
    std::string name_;
};

} // namespace

void createTestAds(const Node& parent) {
    // Each network gets an empty node of its own under `parent`. They behave alike and differ only
    // in the name printed on their ads.
    const auto network = [&](const char* name) { return attach<TestAdNetwork>(Node::createEmpty(parent), name).get(); };
    const Ref<AdNetworks> networks = create<AdNetworks>(parent);
    networks->google = network("Google network");
    networks->orvix = network("Orvix network");
    networks->meta = network("Meta network");
}

} // namespace zorvat::desktop
