/*
 * Runs an update as one sequence: it asks the store what it offers, and awaits the immediate
 * update only if that answer has no error, is available and may run at once.
 */
#include "platform/store/in_app_update_manager.h"

#include "engine/core/log.h"
#include "platform/store/store_call.h"

namespace zorvat {

namespace {

Sequence updateIfOffered() {
    const auto info = co_await askStore<AppStore::UpdateInfo>(&AppStore::checkForUpdate);
    if (!info.error.empty()) {
        Log::warning("The update check failed: {}", info.error);
    } else if (!info.available) {
        Log::info("No update available");
    } else if (!info.immediateAllowed) {
        Log::info("An update is available, but not at once");
    } else {
        const std::string error = co_await askStore<std::string>(&AppStore::updateImmediately);
        if (!error.empty())
            Log::warning("The update failed: {}", error);
    }
}

} // namespace

void InAppUpdateManager::CheckForAppUpdate() {
    Log::info("Checking for an app update");
    // The sequence belongs to this service, so the call returns before the store has answered.
    start(updateIfOffered());
}

} // namespace zorvat
