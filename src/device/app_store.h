#pragma once

#include "engine/scene/component.h"

namespace zorvat {

/// The store that the app came from. It answers on the main thread; an empty `error` means success.
class AppStore : public Service<AppStore> {
public:
    /// Good for one review.
    struct ReviewTicket {
        std::string id{};
        std::string error{};
    };

    struct UpdateInfo {
        bool available = false;
        bool immediateAllowed = false;
        std::string error{};
    };

    using Done = std::function<void(std::string error)>;

    virtual void requestReviewTicket(std::function<void(ReviewTicket)> answer) = 0;
    virtual void showReview(const ReviewTicket& ticket, Done done) = 0;
    virtual void checkForUpdate(std::function<void(UpdateInfo)> answer) = 0;
    /// The store takes over the screen until the update is in. It keeps the app's asset packs.
    virtual void updateImmediately(Done done) = 0;
};

} // namespace zorvat
