#include "lobby/buddies/friend_requests.h"

#include "hub/gs.h"
#include "lobby/dashboard_ui.h"

#include <limits>

namespace zorvat {

void answerFriendRequest(bool accepted, const std::string& s, const std::string& senderId) {
    GS::Inst->SocketHandler_OnSocketEmit("handelBuddyReq",
                                         {{"accepted", accepted ? 1 : 0}, {"s", s}, {"_id", senderId}});
}

void countPendingRequests(int change) {
    // The server also counts off requests that were answered in their popup, and so never counted.
    int& pending = GS::Inst->_myDetail.pendingFRequestCount;
    pending = changedCount(pending, change);
    DashboardUI::Inst->UpdateFriendRequestNotification();
}

int changedCount(int count, int change) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{count} + change, 0, std::numeric_limits<int>::max()));
}

} // namespace zorvat
