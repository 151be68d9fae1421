/*
 * Shows the buddies who can be invited to the table. A row can invite its buddy at once by id, or
 * be marked so that "submit" invites all marked ones together by name. InitUI must run once on a
 * new panel, as it adds rows to the list that search and submit go through. Closing destroys the
 * panel after its slide out.
 */
#include "table/invite/invite_ui.h"

#include "hub/gs.h"
#include "platform/ads/ads_manager.h"
#include "table/play_ui.h"

namespace zorvat {

namespace {

constexpr PopupTiming slide{.fade = 0.5s, .fadeEase = Ease::OutExpo, .panel = 0.5s, .delay = 0s};
constexpr Color onlineColor{0, 1, 0, 1};
constexpr Color offlineColor{1, 0, 0, 1};

} // namespace

void PlayUI::OpenInviteFriends(const Json& data) const {
    // The list comes from the server, and the player may have left the table before it arrives.
    if (GS::Inst->currentState == UIState::Play)
        create<InviteUI>(popups)->InitUI(data);
}

void InviteCell::Init(const Json& data) {
    _id = checkSTRINGParseAndGetValue(data, "_id");
    userName = checkSTRINGParseAndGetValue(data, "userName");
    statusFlag.set("color", checkINTParseAndGetValue(data, "io") == 1 ? onlineColor : offlineColor);
    usernameTxt.setText(userName);
    chipsText.setText(GS::FormatNumber(checkLONGParseAndGetValue(data, "chips")));
    profileImg->LoadIMG(checkSTRINGParseAndGetValue(data, "pp"));
}

void InviteCell::onAction(std::string_view id) {
    if (id == "inviteOne")
        onInvite();
    else if (id == "select")
        onSelectClick();
    else
        Component::onAction(id);
}

void InviteCell::onSelectClick() {
    playClick();
    isSelected = !isSelected;
    selectObj.setActive(isSelected);
}

void InviteCell::onInvite() const {
    // One press sends one invitation; nothing here enables the button again.
    inviteBtn.setInteractable(false);
    GS::Inst->SocketHandler_OnSocketEmit("inviteFriendsToPlay",
                                         {{"tableId", GS::Inst->_tableInfo._id}, {"oppoId", _id}});
}

void InviteUI::onCreate() {
    inviteFriendField.onSubmit([this] { onUIClick("search"); });
    // Left open, it would greet the player at the next table.
    listen(GS::OnOpenUI, [this](const std::string& screen) {
        if (screen != "PlayUI")
            destroy();
    });
}

void InviteUI::InitUI(const Json& data) {
    AdsManager::Inst->hideBanner();
    for (const Json& entry : itemsOf(data))
        inviteList.emplace_back(create<InviteCell>(_cellParent.content()))->Init(entry);
    noBuddyObj.setActive(inviteList.empty());
    // With no buddies there is nothing to search, so both ways to start a search are turned off.
    inviteFriendField.setInteractable(!inviteList.empty());
    SearchBtn.setInteractable(!inviteList.empty());
    motion.slideIn(Side::Right, slide);
}

void InviteUI::onUIClick(std::string_view id) {
    playClick();
    if (id == "search") {
        // Submitting the input field lands here too, as onCreate routes it to "search".
        search();
    } else if (id == "submit" && !motion.closing()) {
        // A second press during the slide out would send the invitations again.
        submit();
        CloseUI();
    } else if (id == "close") {
        CloseUI();
    } else if (id != "submit") {
        Component::onAction(id);
    }
}

void InviteUI::search() const {
    const std::string text = inviteFriendField.text();
    for (const Ref<InviteCell>& row : inviteList)
        row->node().setActive(contains(row->userName, text));
    // Reads the visibility that the loop has just set, so it has to come after it.
    noMatchObj.setActive(std::ranges::none_of(inviteList, [](const auto& row) { return row->node().active(); }));
    _cellParent.scrollToStart();
}

void InviteUI::submit() const {
    // A player without a seat sends nothing, though the panel still closes.
    if (!PlayUI::Inst->localSeat())
        return;
    Json names = Json::array();
    for (const Ref<InviteCell>& row : inviteList) {
        // Only the mark counts, not visibility: if Ann is marked and a search then hides her row,
        // she is still invited.
        if (row->isSelected)
            names.push_back(row->userName);
    }
    GS::Inst->SocketHandler_OnSocketEmit("inviteWatchingModeUser",
                                         {{"inviteUser", names}, {"tableId", GS::Inst->_tableInfo._id}});
}

void InviteUI::CloseUI() {
    // The banner comes back and the panel is destroyed only when the slide has ended.
    motion.slideOut(
        Side::Right, [this] { DisableScreen(); }, slide);
}

void InviteUI::DisableScreen() {
    AdsManager::Inst->showBanner();
    destroy();
}

} // namespace zorvat
