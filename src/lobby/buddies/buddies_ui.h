#pragma once

#include "engine/engine.h"
#include "hub/json.h"

namespace zorvat {

/// The player's buddies, blocked players and waiting requests, and the search for new buddies.
class BuddiesUI : public Screen<BuddiesUI> {
public:
    void onMainTabClick(std::string_view id) const;
    void onBuddieOptionCLick(std::string_view id);
    /// Whether the reply named `event` carries the list of the current sub-tab.
    bool awaits(std::string_view event) const;
    /// Chooses the sub-tab whose list the reply named `event` carries.
    void chooseList(std::string_view event);
    void InitList(const Json& data) const;
    void updateEmptyNotice() const { noDataObj.setActive(buddieParent.children().empty()); }
    /// Asks for the current list again, once the server has had time to change it.
    void reloadSoon();

    void onSearchFriends() const;
    void onSearchFriendInit(const Json& data) const;
    void onSearchClear(bool isFullClear) const;
    static void onInviteFriend();

private:
    void onCreate() override;
    void onStart() override;
    void onAction(std::string_view id) override;
    void showView(bool isSearch) const;
    void CloseScreen();

    PopupMotion motion{Node(this, "_blurBG"), Node(this, "popUp"), Node(this, "closeBtn")};
    std::vector<Node> MainTab = fields("MainTab");
    Node FriendListUI{this, "FriendListUI"};
    Node AddFriendUI{this, "AddFriendUI"};
    Node ShareObj{this, "ShareObj"};

    std::vector<Node> optionsImgs = fields("optionsImgs");
    ScrollView scrollDataObj{this, "scrollDataObj"};
    Node buddieParent = scrollDataObj.content();
    Node noDataObj{this, "noDataObj"};
    Label msgText{this, "msgText"};
    std::string currentStatus;

    InputField friendNameTxt{this, "friendNameTxt"};
    Node clearTextObj{this, "clearTextObj"};
    ScrollView searchResults{this, "searchResults"};
    Node searchFriendParent = searchResults.content();
    Node searchHint{this, "searchHint"};
    Node searchErrorObj{this, "searchErrorObj"};
};

} // namespace zorvat
