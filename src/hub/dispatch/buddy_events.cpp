/*
 * Feeds friend lists, search results, requests and invitations to the screens that show them. List
 * replies go to BuddiesUI when it is open and otherwise may open it through the dashboard.
 * Requests and invitations share one entry point in PlayUI, told apart by a BuddyReqCell kind.
 */
#include "hub/dispatch/routes.h"
#include "hub/gs.h"
#include "lobby/buddies/buddies_ui.h"
#include "lobby/buddies/buddy_req_cell.h"
#include "lobby/buddies/friend_requests.h"
#include "lobby/dashboard_ui.h"
#include "table/invite/invite_ui.h"
#include "table/play_ui.h"

namespace zorvat {

namespace {

std::string eventOf(const Message& message) { return checkSTRINGParseAndGetValue(message.whole, "en"); }

void refillList(const Message& message) {
    // A late reply for another sub-tab would get this one's buttons.
    if (BuddiesUI::Inst && BuddiesUI::Inst->awaits(eventOf(message)))
        BuddiesUI::Inst->InitList(message.data);
}

// Only the replies routed here may open the window; "buddyNotification" goes straight to
// refillList() and is dropped while it is closed.
void openOrRefillList(const Message& message) {
    if (BuddiesUI::Inst)
        refillList(message);
    else
        DashboardUI::Inst->OpenBuddiesUI(message.data, eventOf(message));
}

void onSearchResults(const Message& message) {
    if (BuddiesUI::Inst)
        BuddiesUI::Inst->onSearchFriendInit(message.data);
}

void onNewFriend(const Message& message) {
    PlayerDetail& me = GS::Inst->_myDetail;
    // The count is the server's own number and is not derived from myFriends, which just gains the
    // new id.
    me.friendsCount = checkINTParseAndGetValue(message.data, "friendCount");
    me.myFriends.push_back(checkSTRINGParseAndGetValue(message.data, "newFriendId"));
    countPendingRequests(-1);
}

void onBuddiesToInvite(const Message& message) {
    // A reply that comes while the invitation window is open is ignored, so no second one is
    // opened over it.
    if (!InviteUI::Inst)
        PlayUI::Inst->OpenInviteFriends(message.data);
}

void onFriendRequest(const Message& message) {
    PlayUI::AddBuddyRequestArrive(message.data, BuddyReqCell::FriendRequest);
}

void onInvitation(const Message& message) { PlayUI::AddBuddyRequestArrive(message.data, BuddyReqCell::PlayInvitation); }

constexpr Route routes[] = {
    {"buddyList", openOrRefillList},
    {"blockUserList", openOrRefillList},
    {"buddyNotification", refillList},
    {"searchFriendsList", onSearchResults},
    {"updateFriendCount", onNewFriend},
    {"pendingFRequestCount", [](const Message&) { countPendingRequests(-1); }},
    {"buddyListForWatch", onBuddiesToInvite},
    {"addBuddyReq", onFriendRequest},
    {"inviteFriendsToPlay", onInvitation},
    {"inviteWatchingModeUser", onInvitation},
    // Named so that it is known, though nothing here answers it.
    {"playingReqForWatchUser", [](const Message&) {}},
};

} // namespace

Routes buddyRoutes() { return routes; }

} // namespace zorvat
