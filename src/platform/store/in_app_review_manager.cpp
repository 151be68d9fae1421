/*
 * Asks the player to rate the game, through the store's review the first time and through
 * DirectRateApp after that. InitReview fetches a ticket into _playReviewInfo, and LaunchReview
 * spends it, fetching one first if there is none.
 */
#include "platform/store/in_app_review_manager.h"

#include "hub/gs.h"
#include "platform/store/store_call.h"

#include <QDateTime>

namespace zorvat {

namespace {

constexpr std::string_view askedKey = "rate";

} // namespace

bool InAppReviewManager::wasAsked() { return Settings::has(askedKey); }

void InAppReviewManager::DirectlyOpen() { GS::DirectRateApp(); }

void InAppReviewManager::RATE_GAME() {
    // Has to be read before the key is set below, or the first request would count as a repeat.
    if (wasAsked())
        DirectlyOpen();
    else
        start(LaunchReview());

    const QDateTime now = QDateTime::fromMSecsSinceEpoch(Clock::date().time_since_epoch().count());
    Settings::set(askedKey, 1);
    Settings::set("rateDate", now.toString().toStdString());
    Settings::save();
}

Sequence InAppReviewManager::InitReview(bool force) {
    const auto ticket = co_await askStore<AppStore::ReviewTicket>(&AppStore::requestReviewTicket);
    if (ticket.error.empty()) {
        _playReviewInfo = ticket;
        co_return;
    }
    Log::warning("The store gave no review ticket: {}", ticket.error);
    if (force)
        DirectlyOpen();
}

Sequence InAppReviewManager::LaunchReview() {
    if (!_playReviewInfo) {
        startupRequest.cancel();
        co_await InitReview(true);
    }
    // If it is still empty, InitReview(true) has already opened the fallback.
    if (!_playReviewInfo)
        co_return;

    // Taking the ticket out means it is used once; the next launch needs a new one.
    const AppStore::ReviewTicket ticket = *std::exchange(_playReviewInfo, std::nullopt);
    const std::string error = co_await askStore<std::string>(&AppStore::showReview, ticket);
    if (!error.empty()) {
        Log::warning("The review failed: {}", error);
        DirectlyOpen();
    }
}

} // namespace zorvat
