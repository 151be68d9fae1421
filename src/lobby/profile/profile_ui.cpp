/*
 * Opens a player's profile from server data, as the player's own or as somebody else's, and
 * handles its buttons. Init() stores the id first, since the choice between initOwn() and
 * initOther() and the search for the seat depend on it. Buddy and name changes are sent to the
 * server; a new name reaches the hub's record through SaveName(), while a buddy request changes
 * the buttons at once. The hub's current state decides what is offered at the table and what in
 * the lobby.
 */
#include "lobby/profile/profile_ui.h"

#include "hub/gs.h"
#include "lobby/dashboard_ui.h"
#include "lobby/profile/avatar_ui.h"
#include "lobby/profile/back_card_item.h"
#include "platform/ads/ads_manager.h"
#include "table/play_ui.h"
#include "table/s_player.h"

namespace zorvat {

namespace {

constexpr PopupTiming opening{.fade = 0.4s, .panel = 0.6s, .ease = Ease::OutBack, .delay = 0s, .closeButton = 0.2s};
constexpr PopupTiming closing{.panel = 0.4s, .ease = Ease::InBack, .closeButton = 0.2s, .end = PopupTiming::WithPanel};
constexpr int fewestCoins = 3;
// Both ends can come up: the call passes 5 + 1 because the range leaves out its upper end.
constexpr int mostCoins = 5;

bool atTable() { return GS::Inst->currentState == UIState::Play; }

// Needs PlayUI::Inst, so Init() asks for a seat only at the table. Empty places are skipped, and a
// player without a seat gives an empty reference.
Ref<SPlayer> seatOf(const std::string& id) {
    for (const Ref<SPlayer>& seat : PlayUI::Inst->playersData) {
        if (seat && seat->_player._id == id)
            return seat;
    }
    return {};
}

} // namespace

void DashboardUI::OpenProfile(const Json& data) {
    // Data without an "_id" gets the other players' template, whatever the player's own id is.
    const bool isOwn = data.contains("_id") && checkSTRINGParseAndGetValue(data, "_id") == GS::Inst->_myDetail._id;
    create<ProfileUI>(node(), isOwn ? ProfileUI::ownTemplate : ProfileUI::otherTemplate)->Init(data);
}

void PlayUI::OpenProfile(const Json& data) const {
    // At the table, the player's own id opens nothing.
    if (checkSTRINGParseAndGetValue(data, "_id") != GS::Inst->_myDetail._id)
        create<ProfileUI>(popups, ProfileUI::otherTemplate)->Init(data);
}

// The id is set by Init(), so before that an open profile is not yet known as the player's own.
Ref<ProfileUI> ProfileUI::own() { return Inst && Inst->isLocalPlayer() ? Inst : nullptr; }

bool ProfileUI::isLocalPlayer() const { return _id == GS::Inst->_myDetail._id; }

void ProfileUI::onCreate() {
    // The upload box stays in the tree at scale 0 until OpenUploadProfile() raises it.
    profileSelectionRect.setScale(0);
    // Submitting the field takes the same path as the button, so editName() decides for both.
    nameField.onSubmit([this] { OnUIBtnClick("editname"); });
}

void ProfileUI::Init(const Json& data) {
    AdsManager::Inst->hideBanner();
    GS::CustomeEvents("Profile");

    _id = checkSTRINGParseAndGetValue(data, "_id");
    profileImg->LoadIMG(checkSTRINGParseAndGetValue(data, "pp"), checkBOOLParseAndGetValue(data, "isRobot"));
    txt_ProfileName.setText(checkSTRINGParseAndGetValue(data, "userName"));
    txt_ProfileChips.setText(GS::FormatNumber(checkLONGParseAndGetValue(data, "chips")));

    // These figures are only stored here; setStatisticsData() writes them to their labels further
    // down.
    const Json& playStatus = member(data, "playStatus");
    partner_gamePlayed = checkLONGParseAndGetValue(playStatus, "gamePlayed");
    partner_gameWon = checkLONGParseAndGetValue(playStatus, "gameWon");
    WinRatio = checkFLOATParseAndGetValue(playStatus, "winratio");
    totalTeamJoinTxt.setText(std::to_string(checkINTParseAndGetValue(data, "joinedTeamCount")));
    totalTeamCreatedTxt.setText(std::to_string(checkINTParseAndGetValue(data, "myTeamCount")));
    totalFriendsTxt.setText(std::to_string(checkINTParseAndGetValue(data, "totalFriendsCount")));

    if (isLocalPlayer())
        initOwn(data);
    else
        initOther(data);

    OpenProfileScreen(true);
    setStatisticsData();
    if (atTable())
        _player = seatOf(_id);
}

void ProfileUI::initOwn(const Json& data) {
    GS& gs = *GS::Inst;
    PlayerDetail& me = gs._myDetail;

    // Without card backs the box is hidden and the template is told to use its "compact" state.
    DeckCardOptionsBox.setActive(!me.deckCards.empty());
    node().set("compact", me.deckCards.empty());
    // The cells are added in the order of deckCards, so that backCardItemlist[i] shows entry i. A
    // template without the list gets no cells.
    for (int index = 0; backCardParent && index < std::ssize(me.deckCards); ++index)
        backCardItemlist.emplace_back(create<BackCardItem>(backCardParent.content()))->init(index);

    // The hub's record takes the new sum before the lobby is refreshed.
    me.chips = checkLONGParseAndGetValue(data, "chips");
    DashboardUI::Inst->DashboardDataUI();

    const bool isGuest = gs.session == GameSession::Guest;
    // A guest may change the picture on the dashboard alone, but the name anywhere except at the
    // table.
    btnEditProfile.setActive(isGuest && gs.currentState == UIState::Dashboard);
    btnAvatar.setActive(isGuest && gs.currentState == UIState::Dashboard);
    editNameBtn.setActive(isGuest && !atTable());

    if (data.contains("friends"))
        me.friendsCount = checkINTParseAndGetValue(data, "friendCount");
}

void ProfileUI::initOther(const Json& data) const {
    const int friendship = checkINTParseAndGetValue(data, "if");
    // Exactly one of the three buddy buttons shows. A value of 1 gives "remove"; 0 gives "add",
    // unless the id is among the sent requests, which gives "invited", as does any other value.
    const bool canAdd = friendship == 0 && std::ranges::count(GS::Inst->sentFriendRequests, _id) == 0;
    addBuddyObj.setActive(canAdd);
    removeBuddyObj.setActive(friendship == 1);
    invitedBtn.setActive(!canAdd && friendship != 1);
    chatBtn.setActive(atTable());
}

void ProfileUI::setStatisticsData() const {
    partner_gamesPlay_txt.setText(std::to_string(partner_gamePlayed));
    partner_gamesWon_txt.setText(std::to_string(partner_gameWon));
    // The ratio is shown as it was received and not worked out from the two counts: 62.5 reads
    // "62.50%".
    partner_highChipsLevel_txt.setText(fmt::format("{:.2f}%", WinRatio));
}

std::string ProfileUI::Calculaterate(std::int64_t got, std::int64_t from) {
    return fmt::format("{}%", GS::Calculaterate(got, from));
}

void ProfileUI::showMyDetail() const {
    const PlayerDetail& me = GS::Inst->_myDetail;
    txt_ProfileChips.setText(GS::FormatNumber(me.chips));
    profileImg->LoadIMG(me.profilePicUrl);
}

void ProfileUI::DeductCoinAnimation() const { _coinDeductParticle.burst(Chance::range(fewestCoins, mostCoins + 1)); }

void ProfileUI::OpenProfileScreen(bool open) {
    if (open)
        return motion.slideIn(Side::Top, opening);
    playClick();
    motion.slideOut(
        Side::Top, [this] { CloseScreen(); }, closing);
}

void ProfileUI::CloseScreen() {
    DashboardUI::Inst->DashboardDataUI();
    // Init() hid the banner in every case, but it is brought back only at the table.
    if (atTable())
        AdsManager::Inst->showBanner();
    // From here on the code uses nothing of this object, only the hub.
    destroy();
    GS::Inst->showAd(GS::Inst->_myDetail.adsPanel.profile);
}

// "closeProfile" closes the whole profile, while "close" belongs to the upload box inside it.
void ProfileUI::onAction(std::string_view id) {
    if (id == "closeProfile")
        OpenProfileScreen(false);
    else if (id == "watchad" || id == "camera" || id == "gallery" || id == "close")
        OnProfileOptionBtnClick(id);
    else
        OnUIBtnClick(id);
}

void ProfileUI::OnUIBtnClick(std::string_view id) {
    playClick();
    if (id == "chat") {
        // This needs PlayUI::Inst, which is why initOther() shows the chat button only at the
        // table.
        PlayUI::Inst->OnUIClick("chat");
        OpenProfileScreen(false);
    } else if (id == "addBuddy") {
        addBuddy();
    } else if (id == "removeBuddy") {
        removeBuddy();
    } else if (id == "updatepicture") {
        OpenUploadProfile(true);
    } else if (id == "avatar") {
        // Keeps a second tap from opening another picker; AvatarUI::CloseScreen() switches the
        // button on again. The picker hangs under the lobby's node, so it can outlast this
        // profile.
        avatarBtn.setInteractable(false);
        create<AvatarUI>(DashboardUI::Inst->node());
    } else if (id == "editname") {
        editName();
    } else {
        Component::onAction(id);
    }
}

void ProfileUI::addBuddy() const {
    invitedBtn.show();
    addBuddyObj.hide();
    removeBuddyObj.hide();
    // Remembering the id makes initOther() show "invited" when this profile is opened again.
    GS::Inst->sentFriendRequests.push_back(_id);
    GS::Inst->SocketHandler_OnSocketEmit("addBuddy", {{"BuId", _id}});
}

void ProfileUI::removeBuddy() const {
    addBuddyObj.hide();
    removeBuddyObj.hide();
    GS::Inst->SocketHandler_OnSocketEmit("removeBuddy", {{"BuId", _id}});
}

// One button both starts and ends the editing. With "Ann" on record, a hidden field opens, "Ann"
// closes it without a request, and "Anna" is sent while the field stays open for SaveName(). An
// emptied field is filled with "Ann" again.
void ProfileUI::editName() {
    const std::string typed = nameField.text();
    if (nameField.active() && typed == GS::Inst->_myDetail.username)
        setEditingName(false);
    else if (nameField.active() && !typed.empty())
        GS::Inst->request("UMP", {{"un", typed}});
    else
        setEditingName(true);
}

void ProfileUI::setEditingName(bool editing) const {
    saveName.setActive(editing);
    editNameBtn.setActive(!editing);
    txt_ProfileName.setActive(!editing);
    nameField.setActive(editing);
    nameField.setText(editing ? GS::Inst->_myDetail.username : "");
    // The focus comes last, when the field is active and holds its text.
    if (editing)
        nameField.focus();
}

void ProfileUI::SaveName() {
    // A late reply can meet another profile than the one that asked, and that one holds no name.
    if (!nameField.active())
        return;
    // Both copies must be taken before setEditingName(false), which empties the field.
    GS::Inst->_myDetail.username = nameField.text();
    txt_ProfileName.setText(nameField.text());
    setEditingName(false);
    DashboardUI::Inst->DashboardDataUI();
}

} // namespace zorvat
