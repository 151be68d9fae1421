#pragma once

#include "device/app_store.h"
#include "engine/core/sequence.h"

namespace zorvat {

/// Asks for a rating: inside the game the first time, on the store's page after that or when the store fails.
class InAppReviewManager : public Service<InAppReviewManager> {
public:
    void RATE_GAME();
    static bool wasAsked();
    static void DirectlyOpen();

private:
    void onStart() override { startupRequest = start(InitReview(false)); }

    Sequence InitReview(bool force);
    Sequence LaunchReview();

    std::optional<AppStore::ReviewTicket> _playReviewInfo;
    Task startupRequest;
};

} // namespace zorvat
