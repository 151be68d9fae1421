#pragma once

#include "hub/json.h"

#include <span>

namespace zorvat {

/// A server message that is no error.
struct Message {
    const Json& whole;
    const Json& data;
    /// Its "message", or "Nil" without one.
    std::string text;
};

/// One row of the routing table.
struct Route {
    std::string_view event;
    void (*handle)(const Message&);
};

using Routes = std::span<const Route>;

/// Puts away a table that the player has left, or that has gone while the link was down, with its alert unless
/// that says why.
void forgetTable(bool keepAlert = false);

// The families of events, one file each.
Routes accountRoutes();
Routes bonusRoutes();
Routes buddyRoutes();
Routes lobbyRoutes();
Routes noticeRoutes();
Routes profileRoutes();
Routes roomRoutes();
Routes storeRoutes();
Routes tableRoutes();
Routes teamRoutes();

} // namespace zorvat
