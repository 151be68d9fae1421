/*
 * Runs the buddies popup, which switches between three server lists and a player search. Choosing
 * a sub-tab records it in currentStatus and sends its request; when the reply comes, InitList
 * rebuilds the rows according to that status. So the status has to be right before InitList runs,
 * and awaits compares a reply's name with it. The search has its own rows and hints and leaves
 * currentStatus alone.
 */
#include "lobby/buddies/buddies_ui.h"

#include "hub/gs.h"
#include "lobby/buddies/buddie_cell.h"
#include "lobby/dashboard_ui.h"
#include "login/pre_loader.h"
#include "platform/sign_in/facebook_login_manager.h"

namespace zorvat {

namespace {

constexpr Seconds reloadDelay = 0.3s;

struct SubTab {
    std::string_view status;
    /// The name of both the request and its reply.
    std::string_view event;
    std::string_view emptyText;
};

// The order has to match the buttons in optionsImgs, because chooseList pairs them by index. The
// first entry is the one chosen when the popup is created.
constexpr std::array<SubTab, 3> subTabs{{
    {"allfriend", "buddyList", "Oops! Looks like you do not have any friends yet!"},
    {"block", "blockUserList", "Great! You do not have any blocked friends."},
    {"request", "buddyNotification", "Great! You do not have any pending requests."},
}};

// Null for a status that is no sub-tab, such as "close"; callers use that to tell the two apart.
const SubTab* subTabOf(std::string_view status) {
    const auto found = std::ranges::find(subTabs, status, &SubTab::status);
    return found == subTabs.end() ? nullptr : &*found;
}

} // namespace

void DashboardUI::OpenBuddiesUI(const Json& data, std::string_view event) const {
    const Ref<BuddiesUI> popup = create<BuddiesUI>(node());
    // InitList takes the empty text and the row buttons from the chosen sub-tab, so the choice
    // comes first.
    popup->chooseList(event);
    popup->InitList(data);
}

void BuddiesUI::onCreate() {
    chooseList(subTabs.front().event);
    showView(false);
    friendNameTxt.onChange([this] { onSearchClear(false); });
    friendNameTxt.onSubmit([this] { onSearchFriends(); });
}

void BuddiesUI::onStart() {
    motion.popIn();
    GS::CustomeEvents("Buddies");
}

void BuddiesUI::onAction(std::string_view id) {
    if (id == "friends" || id == "addfriends")
        onMainTabClick(id);
    else if (id == "search")
        onSearchFriends();
    else if (id == "clear")
        onSearchClear(true);
    else if (id == "inviteFriend")
        onInviteFriend();
    else
        onBuddieOptionCLick(id);
}

void BuddiesUI::onMainTabClick(std::string_view id) const {
    playClick();
    if (id == "friends" || id == "addfriends")
        showView(id == "addfriends");
}

// The tab of the view on show cannot be pressed: during a search, tab 0 is enabled and tab 1 is
// not.
void BuddiesUI::showView(bool isSearch) const {
    FriendListUI.setActive(!isSearch);
    AddFriendUI.setActive(isSearch);
    ShareObj.setActive(isSearch);
    MainTab.at(0).setInteractable(isSearch);
    MainTab.at(1).setInteractable(!isSearch);
}

void BuddiesUI::onBuddieOptionCLick(std::string_view id) {
    playClick();
    if (const SubTab* tab = subTabOf(id)) {
        currentStatus = id;
        chooseList(tab->event);
        GS::Inst->request(tab->event);
    } else if (id == "close") {
        // This status matches no sub-tab, so awaits turns down list replies while the popup
        // animates out.
        currentStatus = id;
        motion.popOut([this] { CloseScreen(); });
    } else {
        Component::onAction(id);
    }
}

bool BuddiesUI::awaits(std::string_view event) const {
    const SubTab* tab = subTabOf(currentStatus);
    return tab && tab->event == event;
}

// For "blockUserList", button 1 is disabled, the other two are enabled and currentStatus becomes
// "block". An event that is in no sub-tab enables all three and keeps the old status.
void BuddiesUI::chooseList(std::string_view event) {
    for (std::size_t index = 0; index < subTabs.size(); ++index) {
        const bool isChosen = subTabs[index].event == event;
        optionsImgs.at(index).setInteractable(!isChosen);
        if (isChosen)
            currentStatus = subTabs[index].status;
    }
}

void BuddiesUI::InitList(const Json& data) const {
    PreLoader::Inst->DisablePreloader();
    buddieParent.destroyChildren();
    scrollDataObj.scrollToStart();
    if (const SubTab* tab = subTabOf(currentStatus)) {
        msgText.setText(tab->emptyText);
        for (int position = 0; const Json& entry : itemsOf(data)) {
            buddiesDetail record(entry, ++position);
            // Every row of the block list counts as blocked, whatever its entry says; in the other
            // lists the entry's own flag stands.
            record.isBlock |= currentStatus == "block";
            record.isRequest = currentStatus == "request";
            create<BuddieCell>(buddieParent)->Init(record);
        }
    }
    updateEmptyNotice();
}

void BuddiesUI::reloadSoon() {
    // The sub-tab is looked up when the delay ends, so a switch made meanwhile reloads the new
    // one. The copy is needed because onBuddieOptionCLick assigns to currentStatus while still
    // reading its argument.
    after(reloadDelay, [this] { onBuddieOptionCLick(std::string(currentStatus)); });
}

void BuddiesUI::onSearchFriends() const {
    playClick();
    const std::string text = friendNameTxt.text();
    // Trimming only decides whether there is anything to search for; the text is sent with its
    // spaces.
    if (trimmed(text).empty())
        return;
    GS::Inst->request("searchFriends", {{"search", text}});
    clearTextObj.show();
}

void BuddiesUI::onSearchFriendInit(const Json& data) const {
    searchHint.hide();
    searchErrorObj.setActive(itemsOf(data).empty());
    searchFriendParent.destroyChildren();
    searchResults.scrollToStart();
    for (const Json& entry : itemsOf(data))
        create<AddFriendCell>(searchFriendParent)->init(entry);
}

// Typing calls this with false, which keeps the results until the field is blank. The clear button
// passes true, which empties the field first and so gets past the check.
void BuddiesUI::onSearchClear(bool isFullClear) const {
    if (isFullClear)
        friendNameTxt.setText("");
    if (!trimmed(friendNameTxt.text()).empty())
        return;
    clearTextObj.hide();
    searchFriendParent.destroyChildren();
    searchErrorObj.hide();
    searchHint.show();
}

void BuddiesUI::onInviteFriend() {
    playClick();
    if (GS::Inst->session == GameSession::fb)
        FacebookLoginManager::Inst->GetUserFriend();
    else
        DashboardUI::shareGame();
}

void BuddiesUI::CloseScreen() {
    destroy();
    GS::Inst->showAd(GS::Inst->_myDetail.adsPanel.buddies);
}

} // namespace zorvat
