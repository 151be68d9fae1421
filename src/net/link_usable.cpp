#include "net/link_usable.h"

#include "net/socket_handler.h"

namespace zorvat {

namespace {

/// Time for a link that broke in the background to be noticed.
constexpr Seconds settleTime = 1s;
constexpr Seconds pollPeriod = 0.1s;

} // namespace

Sequence linkUsable() {
    co_await delay(settleTime, Time::Real);
    co_await until([] { return SocketHandler::Inst->isLinkUsable(); }, pollPeriod, Time::Real);
}

} // namespace zorvat
