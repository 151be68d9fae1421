#include "login/maintenance_ui.h"

#include "hub/gs.h"
#include "net/socket_handler.h"

namespace zorvat {

namespace {

Seconds timeLeft() { return GS::Inst->_config.MMED - Clock::date(); }

} // namespace

void MaintenanceUI::onCreate() {
    GS::Inst->onceTry = true;
    // Also stops a link that is still connecting, which would otherwise open behind the overlay.
    SocketHandler::Inst->Close();
    start(countDown());
}

Sequence MaintenanceUI::countDown() {
    // The test and the label use what was read before the last second's wait.
    Seconds remaining = timeLeft();
    while (remaining >= 0s) {
        timeTxt.setText(formatClock(remaining));
        remaining = timeLeft();
        co_await delay(1s, Time::Real);
    }
    co_await delay(1s, Time::Real);
    finish();
}

void MaintenanceUI::finish() {
    GS::Inst->onceTry = false;
    GS::Inst->showMaintenanceNotice({});
    destroy();
    SocketHandler::Inst->maintenanceEnded();
}

} // namespace zorvat
