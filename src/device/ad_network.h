#pragma once

#include "engine/scene/component.h"

#include <map>

namespace zorvat {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };

enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

struct AdRequest {
    AdFormat format = AdFormat::Interstitial;
    std::string unitId{};
    /// For a banner, which is 50 points high.
    BannerPosition position = BannerPosition::Top;
    /// Adds the network's sample keyword.
    bool isSample = false;
    std::map<std::string, std::string> extras{};
};

/// What a network tells about one ad. `Earned` may come before or after `Closed`.
enum class AdNotice { Loaded, LoadFailed, Shown, ShowFailed, Clicked, Earned, NotEarned, Closed, ScreenDestroyed };

/// One requested ad. Destroying it removes a banner; any other ad that is up runs on, and its notices still come.
class Ad {
public:
    virtual ~Ad() = default;

    /// Loaded, and neither used nor expired.
    virtual bool canShow() const = 0;
    virtual void show() = 0;
    /// For a banner.
    virtual void hide() = 0;
};

/// One ad network. It answers on the main thread, and never from within the call.
class AdNetwork : public Component {
public:
    struct Options {
        std::string gameId{};
        bool testMode = false;
        std::vector<std::string> testDevices{};
    };

    struct Started {
        /// Empty when the network is up.
        std::string error{};
        /// The state of each network that it mediates, by name.
        std::map<std::string, std::string> partners{};
    };

    /// `detail` is an error's text, or the type and amount of a reward.
    using Listener = std::function<void(AdNotice notice, const std::string& detail)>;

    virtual void initialize(const Options& options, std::function<void(const Started&)> done) = 0;
    virtual std::unique_ptr<Ad> load(const AdRequest& request, Listener listener) = 0;
    /// The unit that the network publishes for testing.
    virtual std::string testUnit(AdFormat format) const = 0;
};

/// The networks of this build.
struct AdNetworks : Service<AdNetworks> {
    Ref<AdNetwork> google;
    Ref<AdNetwork> orvix;
    Ref<AdNetwork> meta;
};

} // namespace zorvat
