/*
 * Fills the rows of the buddies popup and turns their buttons into server requests. An answered
 * friend request loses its row at once, while a removed, blocked or unblocked player keeps it
 * until BuddiesUI has fetched the list again. A search result offers just the request for that
 * player's profile.
 */
#include "lobby/buddies/buddie_cell.h"

#include "hub/gs.h"
#include "lobby/buddies/buddies_ui.h"
#include "lobby/buddies/friend_requests.h"

namespace zorvat {

namespace {

constexpr std::pair<std::string_view, std::string_view> requestOfButton[] = {
    {"remove", "removeBuddy"},
    {"block", "blockUser"},
    {"unblock", "unBlockBuddy"},
};

} // namespace

void BuddieCell::Init(const buddiesDetail& record) {
    buddieDetail = record;
    online.setActive(record.isOnline == 1);
    offline.setActive(record.isOnline == 0);
    profileImg->LoadIMG(record.pp);
    usernameTxt.setText(record.userName);
    chipsText.setText(GS::FormatNumber(record.chips));

    // Being blocked outranks being a request: a record with both flags shows only the unblock
    // button, and one with neither shows remove and block.
    const bool isRequest = !record.isBlock && record.isRequest;
    const bool isFriend = !record.isBlock && !record.isRequest;
    unblockObj.setActive(record.isBlock);
    acceptObj.setActive(isRequest);
    declineObj.setActive(isRequest);
    removeObj.setActive(isFriend);
    blockObj.setActive(isFriend);
}

void BuddieCell::OnUIClick(std::string_view id) {
    if (id == "accept" || id == "reject") {
        playClick();
        answerFriendRequest(id == "accept", buddieDetail.s, buddieDetail._id);
        destroy();
        // The notice goes by the children that are left, so the row is destroyed first.
        BuddiesUI::Inst->updateEmptyNotice();
        return;
    }
    const auto* button = std::ranges::find(requestOfButton, id, &std::pair<std::string_view, std::string_view>::first);
    // An unlisted id goes to the base class before anything is sent or reloaded.
    if (button == std::ranges::end(requestOfButton))
        return Component::onAction(id);
    GS::Inst->SocketHandler_OnSocketEmit(button->second, {{"BuId", buddieDetail._id}});
    BuddiesUI::Inst->reloadSoon();
}

void AddFriendCell::init(const Json& entry) {
    _id = checkSTRINGParseAndGetValue(entry, "_id");
    profilePic->LoadIMG(checkSTRINGParseAndGetValue(entry, "pp"));
    usernameTxt.setText(checkSTRINGParseAndGetValue(entry, "userName"));
    usercoinsTxt.setText(GS::FormatNumber(checkLONGParseAndGetValue(entry, "chips")));
}

void AddFriendCell::OnProfileViewClick() const { GS::Inst->request("userProfile", {{"userId", _id}}); }

} // namespace zorvat
