#pragma once

#include "engine/engine.h"
#include "hub/img_loader.h"
#include "hub/records.h"

#include <deque>

namespace zorvat {

/// The lobby. It lives for the whole run, collapsed while another screen shows, and is the parent
/// of most popups. Each group of operations has a file of its own, named beside it.
class DashboardUI : public StandingScreen<DashboardUI> {
public:
    // dashboard_ui.cpp
    void OpenDashboardUI(std::string_view name);
    /// Shows the player's name and chips afresh, wherever they appear.
    void DashboardDataUI();
    void ImageUpdate();
    void UpdateFriendRequestNotification();
    void EnableDisableCircleAnim(bool enable);
    void LoadSuccessPlay();

    // dashboard_ui_buttons.cpp
    void OnDashboardBtnClick(std::string_view id);
    static void shareGame();

    // dashboard_ui_play.cpp
    enum PlayMode { PlayNow, QuickPlay, TableList };
    void OnPlaymodeClick(int mode);
    void onPlayByDeck(int deck);
    void OnPrivateTableAction(std::string_view type);
    void OnPlayTable();
    void OnClosePlayNowTable();

    // profile/profile_ui.cpp
    void OpenProfile(const Json& data);

    // dashboard_ui_bonus.cpp
    void ShowMagicTimers();
    /// True offers the timer bonus; false is the press that takes it.
    void ShowHideCollectBonus(bool collectable);
    void closeBonusZone();
    /// The wait for the next free spin.
    void StartCollectChipTimer(int sec);

    // dashboard_ui_rewards.cpp. Start these on the lobby, so that they outlive the popup that earned them.
    Sequence enableChatPack(std::string id);
    Sequence enableEmojiPack(std::string id);
    Sequence UnlockDeckCard(int index);
    Sequence UpdateUserChips(int bonus);
    Sequence UpdateUserProfile(Json request, AvatarVO avatar);
    Sequence DoubleDayBonusCollect(std::int64_t bonus, std::string eventName);
    void onFreeChipsComplete();

    // buddies/buddies_ui.cpp
    /// Opens on the sub-tab whose list the reply named `event` carries.
    void OpenBuddiesUI(const Json& data, std::string_view event) const;

    // leaderboard/leaderboard_ui.cpp
    void openLeaderboard(std::string_view type, const Json& data) const;

    // rewards/shop/shop_ui.cpp
    void openShop(const Json& data) const;

    // notices/dashboard_ui_notices.cpp
    void ShowNotification(const Json& entry);
    void ShowNotificationArray(const Json& entries);
    /// Shows the next winner toast, if it can.
    void FIRED();
    /// A toast has gone.
    void ReFired();
    /// Acts on the parked push payload, once.
    static void checkNotificationData();

    // dashboard_ui_coins.cpp
    void PathAnimation(int coin, const std::vector<Vec2>& path) { CoinAnimations(coin, path); }
    /// Counts the header up by `chips` as coins fly into it. The player's record is left to the server.
    void CoinAnimations(int chips, const std::vector<Vec2>& path);
    /// Counts the header from `chips` to `lastChips`.
    void CoinAnimations(std::int64_t chips, std::int64_t lastChips);
    /// A shower of chips, with its sound.
    void burstChips();

    Picture BG{this, "BG"};
    Particles chipsBlast{this, "chipsBlast"};
    Attached<IMGLoader> profilePic{this, "profilePic"};
    /// Where a winner toast shows.
    Node notificationRef{this, "notificationRef"};
    /// Holds the table list.
    Node playTableList{this, "playTableList"};
    /// World points from the middle of the screen to the header's chips.
    std::vector<Vec2> _bonuspath;
    /// The store is to open when the chat packs arrive.
    bool storeClicked = false;

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override { screenSwitch.cancel(); }
    void onAction(std::string_view id) override;

    void show();
    void showChips(std::int64_t chips);
    void requestStore();
    void requestFreeSpin() const;

    void OpenPlayNowScreen();
    void OnStartOverDashboard();
    void stowTableList();

    void onCollectChip();
    void ChangeStoreChipFade() { bonusBtn.setInteractable(false); }
    void disabledAnimator() { clock.set("playing", false); }
    void UpdateCollectTimer();
    void showFreeSpinReady(bool ready);

    void GenerateiTweePaths();
    Tween countChips(std::int64_t from, std::int64_t to);
    Sequence CoinCollectAnimation(std::vector<Vec2> path) const;

    Node Header{this, "Header"};
    Node Body{this, "Body"};
    Node Footer{this, "Footer"};
    Label _userName{this, "_userName"};
    Label _userChip{this, "_userChip"};
    Label maintanaceTxt{this, "maintanaceTxt"};
    Label friendRequestCountTxt{this, "friendRequestCountTxt"};
    Node Deck2Option{this, "Deck2Option"};
    Node teamTableOption{this, "teamTableOption"};
    Node myTeamSeachOption{this, "myTeamSeachOption"};
    Node ParticlesObj{this, "ParticlesObj"};
    std::vector<Node> BGs = fields("BGs");
    Task screenSwitch;
    Task storeWait;

    Node playTableObj{this, "playTableObj"};
    Node playTableHeader{this, "playTableHeader"};
    Label _userPlayTableChip{this, "_userPlayTableChip"};
    Task tableListClosing;

    Button bonusBtn{this, "bonusBtn"};
    Label bonus_txt{this, "bonus_txt"};
    Node glowObj{this, "glowObj"};
    Node clock{this, "clock"};
    /// The timer bonus is on offer and has not been pressed yet.
    bool isopen = false;
    Task bonusLock;

    Label bonusText{this, "bonusText"};
    Label freeSpinText{this, "freeSpinText"};
    std::chrono::seconds CollectTimeSpan{};
    Task freeSpinTick;

    Node notificationParent{this, "notificationParent"};
    /// The next toast is in front; one that was shown goes to the back.
    std::deque<Json> notificationList;
    bool isNotificationAlive = false;

    Node collectParent{this, "collectParent"};
    std::vector<Node> _curvebonusRef = fields("_curvebonusRef");
    Task chipCounter;
};

} // namespace zorvat
