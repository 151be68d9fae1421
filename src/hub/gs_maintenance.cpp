/*
 * Runs two timed loops of the hub: the countdown to maintenance, which ends by opening
 * MaintenanceUI, and the endless connectivity probe that keeps isReachable current. The
 * countdown's task is kept so that it can be restarted or stopped.
 */
#include "hub/gs.h"
#include "login/maintenance_ui.h"
#include "net/http.h"

namespace zorvat {

namespace {

constexpr Seconds probePeriod = 3s;
constexpr Seconds probeRetryPeriod = 1s;

} // namespace

void GS::startMaintananceTimer() {
    // Without this a second start would leave two countdowns writing the same notice.
    _maintananceTimer.cancel();
    _maintananceTimer = start(StartMaintananceTimer());
}

void GS::stopMaintananceTimer() {
    showMaintenanceNotice({});
    _maintananceTimer.cancel();
    if (MaintenanceUI::Inst)
        MaintenanceUI::Inst->finish();
}

bool GS::isUnderMaintenance() { return bool(MaintenanceUI::Inst); }

void GS::showMaintenanceNotice(std::string_view text) const {
    // The lobby and the table show it, so neither may be waiting to be built.
    Postponed::buildAll();
    MaintenanceUI::onNotice(text);
}

Sequence GS::StartMaintananceTimer() {
    // The clock is read once and the rest is counted down: 2 s left gives notices for 2, 1 and 0,
    // then the screen. A start time already past skips the loop and opens the screen at once.
    for (Seconds remaining = _config.MMSD - Clock::date(); remaining >= 0s; remaining -= 1s) {
        showMaintenanceNotice("Game under maintanance after" + formatClock(remaining));
        co_await delay(1s, Time::Real);
    }
    // The screen may have come up during the waits, and a second one must not be stacked on it.
    if (!MaintenanceUI::Inst)
        create<MaintenanceUI>(Stage::layer(Layer::Overlays));
}

Sequence GS::checkInternetConnection() {
    // Gives the other code an answer to read while the first fetch is still under way.
    isReachable = internetAvail();
    for (;;) {
        if (deployment._internetCheckUrl.empty()) {
            isReachable = internetAvail();
        } else {
            const HttpResponse response = co_await Http::fetch(HttpRequest::get(deployment._internetCheckUrl));
            isReachable = response.ok();
        }
        // A failed probe is repeated after 1 s instead of 3 s, so a returning connection is
        // noticed sooner.
        co_await delay(isReachable ? probePeriod : probeRetryPeriod, Time::Real);
    }
}

} // namespace zorvat
