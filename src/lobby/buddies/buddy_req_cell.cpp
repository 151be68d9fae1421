/*
 * Decides how an arriving friend request or table invitation reaches the player, and runs the
 * popup that answers it. Away from a table and with no such popup open,
 * PlayUI::AddBuddyRequestArrive creates one and Init fills it; otherwise it only raises the
 * pending count. A button press sends the answer, if there is one to send, and then closes the
 * popup.
 */
#include "lobby/buddies/buddy_req_cell.h"

#include "hub/gs.h"
#include "lobby/buddies/friend_requests.h"
#include "lobby/dashboard_ui.h"
#include "table/play_ui.h"

namespace zorvat {

namespace {

constexpr PopupTiming timing{.fade = 0.3s, .panel = 0.3s};

} // namespace

void PlayUI::AddBuddyRequestArrive(const Json& data, int index) {
    if (GS::Inst->currentState == UIState::Play) {
        countPendingRequests(+1);
    } else if (BuddyReqCell::Inst) {
        countPendingRequests(+1);
        GS::Inst->PlaySFX(Sfx::Request);
    } else {
        // The index picks the template and must be 0 or 1; at throws for anything else, a negative
        // index included, since the cast makes it huge.
        const std::string form = BuddyReqCell::templates().at(static_cast<std::size_t>(index));
        create<BuddyReqCell>(DashboardUI::Inst->node(), form)->Init(data, index);
        DashboardUI::Inst->UpdateFriendRequestNotification();
    }
}

// The index has to be the one the template was chosen by, because only an invitation fills
// bootAmountTxt, an optional field.
void BuddyReqCell::Init(const Json& data, int index) {
    motion.popIn(timing);
    tableId = checkSTRINGParseAndGetValue(data, "tableId");
    profileImg->LoadIMG(checkSTRINGParseAndGetValue(data, "pp"));
    if (index == FriendRequest) {
        s = checkSTRINGParseAndGetValue(data, "s");
        _id = checkSTRINGParseAndGetValue(data, "_id");
        msgTxt.setText(fmt::format("You may know? \n  {} send you friend request.",
                                   checkSTRINGParseAndGetValue(data, "userName")));
    } else {
        senderUser = checkSTRINGParseAndGetValue(data, "senderUser");
        bootAmountTxt.setText(GS::FormatNumber(checkLONGParseAndGetValue(data, "bootAmount")));
        msgTxt.setText(senderUser + " send you playing request, Do you want to play now?");
    }
}

void BuddyReqCell::onBuddyOptionClick(std::string_view id) {
    // A double tap must not answer twice.
    if (motion.closing())
        return;
    playClick();
    if (id == "acceptbuddyreq")
        acceptFriend();
    else if (id == "declinebuddyreq")
        answerFriendRequest(false, s, _id);
    else if (id == "acceptinvitereq0" || id == "acceptinvitereq1")
        GS::Inst->SocketHandler_OnSocketEmit("acceptWatchingModeReq", {{"userName", senderUser}, {"tbid", tableId}});
    else if (id != "declineinvitereq")
        return Component::onAction(id);
    HideRequest();
}

// The local record is updated without waiting for the server. The count stops at the largest int
// instead of overflowing.
void BuddyReqCell::acceptFriend() const {
    PlayerDetail& me = GS::Inst->_myDetail;
    me.friendsCount = changedCount(me.friendsCount, +1);
    me.myFriends.push_back(_id);
    answerFriendRequest(true, s, _id);
}

void BuddyReqCell::HideRequest() {
    motion.popOut([this] { destroy(); }, timing);
}

} // namespace zorvat
