#include "login/maintenance_ui.h"

#include "hub/gs.h"
#include "net/socket_handler.h"

namespace zorvat {

namespace {

Seconds timeLeft() { return GS::Inst->_config.MMED - Clock::date(); }

} // namespace

void MaintenanceUI::onCreate() {
    GS::Inst->onceTry = true;
    SocketHandler::Inst->Close();
    start(countDown());
}

Sequence MaintenanceUI::countDown() {
    while (timeLeft() >= 0s) {
        timeTxt.setText(formatClock(timeLeft()));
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
