#pragma once

#include "engine/engine.h"
#include "hub/cards.h"
#include "hub/config.h"
#include "hub/deployment.h"
#include "hub/helpers.h"
#include "hub/readers.h"
#include "hub/records.h"
#include "hub/sfx.h"

namespace zorvat {

struct PromotionalDetail;

/// The hub: the state that the screens share, and their road to the server and the device.
/// It lives for the whole run. Each group of operations has a file of its own, named beside it.
class GS : public Service<GS>, public Helpers {
public:
    explicit GS(Deployment settings) : deployment(std::move(settings)) {}

    /// Every decoded server message.
    static inline Event<const Json&> OnSocketResponse;
    /// An error reply, by its event name, once its alert is up.
    static inline Event<const std::string&> OnErrorReply;
    /// "LoginUI", "Dashboard" or "PlayUI". Each of the three shows itself for its own name only.
    static inline Event<const std::string&> OnOpenUI;
    /// A card of the hand was touched, by its name.
    Event<const std::string&> OnCardTap;

    // gs.cpp
    static void OpenScreenUI(const std::string& screen) {
        // Every full screen answers the switch, so none may be waiting to be built.
        Postponed::buildAll();
        OnOpenUI(screen);
    }
    /// The full screens are this game's only scenes.
    static void LoadNextScene(const std::string& scene) { OpenScreenUI(scene); }
    void CardTap(const std::string& cardName) const { OnCardTap(cardName); }
    /// Takes over the configuration and the tables and ad priorities in it.
    void applyConfig(Config config);
    /// Reads the "bonus" object of a reply.
    void setPendingBonus(const Json& bonus);

    // gs_wire.cpp
    /// Sends at once; while the link is down the request is dropped.
    void SocketHandler_OnSocketEmit(std::string_view eventName, Json data = Json::object()) const;
    /// The same behind the busy overlay, which the reply or 10 s take away.
    void request(std::string_view eventName, Json data = Json::object()) const;
    static void OnReceiveData(const Json& message) { OnSocketResponse(message); }
    /// Both throw on empty or malformed input.
    std::string AESEncrypt(std::string_view plainText) const;
    std::string AESDecrypt(std::string_view cipherText) const;
    /// What the link asks of the screens, so that the transport includes none of them.
    void hideLoader() const;
    /// Closes an offer to update that is open, and opens a new one when `needed`.
    void offerUpdate(bool needed) const;
    void setLobbyBackground(const Sprite& picture) const;
    void relogin() const;

    // dispatch/dispatcher.cpp
    void SocketHandler_OnSocketResponse(const Json& received);

    // gs_cards.cpp
    /// Null when the deck has no card of that name.
    CARD* getCardFromDeck(std::string_view name);
    CARD* get2DeckCardFromDeck(std::string_view name);
    /// From the deck that the current table plays with.
    CARD* getTableCard(std::string_view name);
    /// Unknown names are skipped.
    std::vector<CARD*> GetSortedJsonArr(const Json& names);
    static void SortCardList(std::vector<CARD*>& cards);
    template <class Cells>
    static void SortCardCellList(Cells& cells) {
        std::ranges::stable_sort(cells, comesBefore, [](const auto& cell) { return cell->_card; });
    }
    static int getPartnerSeat(int seat);

    // gs_app.cpp
    static bool internetAvail();
    static void ShowToastMsg(std::string_view str, int duration);
    static void OnDialogInfo(std::string_view title, std::string_view msg, std::string_view okBtn,
                             std::function<void()> _okCallback = {});
    static void OnDialogConfirm(std::string_view title, std::string_view msg, std::string_view yesBtn,
                                std::string_view noBtn, std::function<void()> yesCallback,
                                std::function<void()> noCallback = {});
    static void CopyToClipboard(std::string_view text);
    /// Opens the share sheet with the game's icon, and its name and version as the subject.
    void share(std::string_view text) const;
    /// Cuts off the effect that is still playing.
    void PlaySFX(Sfx id);
    /// A clip on a voice of its own, while sound is on.
    void playClip(std::string_view clip) const;
    static void CustomeEvents(std::string_view ename, Json obj = Json::object());
    /// Asks for an interstitial when a draw from 0 to 99 is at most `floatingPoint`.
    void showAd(int floatingPoint) const;

    // gs_maintenance.cpp
    void startMaintananceTimer();
    void stopMaintananceTimer();
    /// The maintenance screen is up.
    static bool isUnderMaintenance();
    /// The notice that the lobby and the table show; empty for none.
    void showMaintenanceNotice(std::string_view text) const;

    // gs_web.cpp
    Sequence DownloadDeckCard(std::string url);
    void GetMoreGamesFromServer();
    void GetPromotionalFromServer();
    void MoreGameDataSplit(const Json& data);
    void OnDataSplit(const Json& data, std::string_view marketType);
    Sequence DataFeedbackSendToServer(std::string action, Json form);
    Sequence getSupportAdvanceWWWRequest();
    void FeedbackDataSplit(const Json& data);
    void OpenMoreGames(const Node& parent) const;
    void MoreGameClick(const MoreGames& game);
    void OpenPromotional();
    std::string getGameRuleUrl() const;
    std::string getShareRateUrl() const;
    std::string getSTORELink() const;
    static int getDeviceDet();
    static void DirectRateApp();

    const Deployment deployment;
    Config _config;

    // Session
    UIState currentState = UIState::None;
    GameSession session = GameSession::None;
    std::string _tmpToken;
    std::string _deviceType;
    bool isFromSplash = false;
    bool isNew = false;
    PlayerDetail _myDetail;
    LevelBonus levelBonus;
    /// A push payload that waits for the lobby or the next login.
    std::optional<Json> notificationData;
    std::vector<std::string> sentFriendRequests;

    // The link
    bool isSocketDisconnect = false;
    /// A reconnection is running, or must not start.
    bool onceTry = false;
    bool isReloginCalled = false;
    /// What the connectivity probe last found.
    bool isReachable = false;
    /// The way back to a table is pending, and the busy overlay stays up for it.
    bool isRejoin = false;
    /// The wait for that table, which ends with it or with the lobby.
    TaskGroup rejoining{this};

    // Tables
    TableInfo _tableInfo;
    bool isPrivate = false;
    /// The server's name for the table's state.
    std::string playTableTst;
    std::string qId;
    int DEALER_SI = 0;
    /// Single taps on cards in this run.
    int _Count = 0;
    std::vector<GameTableList> _tableList;
    std::vector<int> _BetValues{5, 10, 25, 50, 150, 300, 500, 1000};

    // Bonuses
    int collectTimerBonusIndex = 0;
    bool isDailyBonus = false;
    bool isTimerBonus = false;
    std::int64_t total_chips = 0;
    int bonus_index = 0;
    std::int64_t DAY_BONUS = 0;
    std::int64_t DAY = 0;

    // Settings
    bool isCustomChat = true;
    bool isSound = true;
    bool isVibrate = true;
    bool isMusic = false;
    GameLanguage gameLanguage = GameLanguage::English;
    LocalizationData _localData;
    AudioSource BgSfx;

    // Catalogues
    std::vector<ChatMessage> mychatPacks;
    std::vector<ChatEmoji> myemojiPacks;
    std::vector<int> _AvatarPrices;
    std::vector<AvatarVO> AvatarVoList;
    std::vector<AvatarVO> AdAvatarsVoList;
    std::vector<int> PurchasedAvatarList;
    std::vector<GiftVo> GiftVoList;

    // Pictures
    const CardColor card_colors;
    const std::vector<Sprite> OriginalCard = Sprite::folder("Cards");
    const std::vector<Sprite>& OriginalCardRedAndBlack = OriginalCard;
    const std::vector<Sprite> AvatarList = Sprite::folder("Avatars");
    const std::vector<Sprite> AdAvatarList = Sprite::folder("AdAvatars");
    const std::vector<Sprite> playerProfileList = Sprite::folder("Robots");
    const std::vector<Sprite> GiftSprites = Sprite::folder("Gifts");
    const std::vector<Sprite> badgeSprites = Sprite::folder("Badges");
    const std::vector<Sprite> TrumpSprites{Sprite::named("Suits/l"), Sprite::named("Suits/c"), Sprite::named("Suits/f"),
                                           Sprite::named("Suits/k")};
    const Sprite gameIcon = Sprite::named("icon");
    Sprite defaultDeckCard = Sprite::named("Backs/0");
    Sprite profilePic;
    /// Cropped pictures that wait for their upload.
    Sprite defaultProfile;
    /// Its size is that of every uploaded badge.
    Sprite defaultBadgeIcon = Sprite::named("Badges/1").scaled(256, 256);
    const std::filesystem::path GameIconPath = Files::data() / "cache" / "icon.png";
    const std::filesystem::path tempDeckCardPath = Files::data() / "deckcard.png";

    // Web services
    std::vector<Feedbacks> _feedback;
    std::vector<MoreGames> _moreGames;
    std::vector<std::shared_ptr<PromotionalDetail>> _promotioalDetails;
    /// The one that the lobby may show.
    std::shared_ptr<PromotionalDetail> promotionalDetail;

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onPause(bool) override { saveFlags(); }
    void onQuit() override { saveFlags(); }

    void saveFlags() const;
    void AssignGameLanguage();
    void UpdateLanguage();
    void LoadAvatar();
    void LoadGifts();
    void ShuffleCardAssign();
    void Shuffle2DeckCardAssign();
    Sequence StartMaintananceTimer();
    Sequence checkInternetConnection();

    std::vector<CARD> totalCards;
    std::vector<CARD> total2DeckCards;
    AudioSource globalSFX;
    Task dispatcher;
    Task _maintananceTimer;
};

/// The sound of every button.
inline void playClick() { GS::Inst->PlaySFX(Sfx::Click); }

} // namespace zorvat
