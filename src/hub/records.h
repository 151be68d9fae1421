#pragma once

#include "engine/media/sprite.h"
#include "hub/json.h"

#include <cstdint>
#include <map>
#include <vector>

namespace zorvat {

enum class UIState { None, Login, Register, ForgotPass, Dashboard, Play, PracticePlay };
/// Stored by number.
enum class GameSession { None, Guest, fb, gmail, apple };
/// Stored by number.
enum class GameLanguage { English, Panjabi, Haryani };
enum class Varient { normal };

/// The chances, in percent, that closing a screen shows an ad.
struct Adv {
    /// Empty when the value is no object or holds a chance that is no whole number.
    static std::optional<Adv> read(const Json& value);

    int settings = 30;
    int leaderboard = 30;
    int buddies = 30;
    int profile = 30;
    int store = 30;
    int moregames = 30;
    int rules = 30;
    int playtable = 30;
    int chooseTeamPP = 5;
    int createTeam = 5;
    int leaveTeam = 5;
    int myTeam = 5;
    int exploreTeam = 5;
    /// A rewarded video after a game.
    int WR = 70;
    /// An interstitial after a game.
    int WI = 50;
};

/// One of the player's card backs.
struct DeckCards {
    DeckCards() = default;
    explicit DeckCards(const Json& entry);

    std::string img;
    /// 1 once it is unlocked.
    int usedOn = 0;
    bool selected = false;
};

struct PlayerDetail {
    PlayerDetail() = default;
    /// A seat of a table.
    explicit PlayerDetail(const Json& seat);

    std::string _id;
    int si = 0;
    std::string username;
    std::string email;
    std::int64_t chips = 0;
    std::int64_t bucks = 0;
    std::string profilePicUrl;
    std::string facebook_id;
    std::string apple_id;
    std::string google_id;
    bool isRobo = false;
    int friendsCount = 0;
    std::vector<std::string> myFriends;
    /// In this run.
    int winCount = 0;
    Adv adsPanel;
    bool ad = true;
    bool iOnly = true;
    int collect2xBonusProb = 50;
    bool createTableByWatchAd = false;
    bool joinTableByWatchAd = false;
    std::vector<DeckCards> deckCards;
    int selectedDeckCard = -1;
    int pendingFRequestCount = 0;
};

struct TableInfo {
    TableInfo() = default;
    explicit TableInfo(const Json& snapshot);

    std::string _id;
    /// Set at a table from the lobby's list.
    std::string cat_id;
    std::string teamId;
    Varient _varient = Varient::normal;
    int maxSeat = 0;
    /// Active players.
    int ap = 0;
    int deck = 0;
    std::int64_t boot_amount = 10;
};

/// One entry of the lobby's table list.
struct GameTableList {
    explicit GameTableList(const Json& entry);

    std::string _id;
    std::string _tableName;
    std::int64_t _bootValue;
    int _level;
    int _activePlayer;
    // RRGGBBAA
    std::string circleColor;
    std::string titleColor;
    std::string bootAmountLblColor;
};

struct LevelBonus {
    int level = 0;
    int xp = 0;
    std::int64_t chips = 0;
};

/// What chat packs and emoji packs share.
struct Pack {
    Pack() = default;
    explicit Pack(const Json& entry);

    std::string _id;
    /// Unlocked for a time, by a rewarded video.
    bool isActivated = false;
    /// Owned for good.
    bool isPurchased = false;
    /// Seconds left of the unlock.
    int expiredIn = 0;
    /// Below this many seconds the unlock may be renewed.
    std::int64_t enableTimeInSeconds = 0;
};

struct ChatMessage : Pack {
    ChatMessage() = default;
    explicit ChatMessage(const Json& entry);

    std::string title;
    int coins = 0;
    std::vector<std::string> texts;
};

/// The emoji from `start` to `end - 1`.
struct ChatEmoji : Pack {
    ChatEmoji() = default;
    explicit ChatEmoji(const Json& entry);

    int start = 0;
    int end = 0;
};

enum class AvatarStat { Free, Purchased, Buy };

struct AvatarVO {
    int id = 0;
    /// -1 for one that a rewarded video unlocks.
    int price = 0;
    AvatarStat state = AvatarStat::Free;
    Sprite ImgSprite;
};

struct GiftVo {
    int id = 0;
    int price = 0;
    Sprite ImgSprite;
};

/// One message of the support chat.
struct Feedbacks {
    std::string message;
    /// Its date.
    std::string cd;
    bool me = false;
};

struct MoreGames {
    std::string keyword;
    std::string Appname;
    std::string AppIconUrl;
    std::string AppUrl;
    std::string bundleName;
};

/// One language's texts, by section and name.
struct LocalizationData {
    using Section = std::map<std::string, std::string>;

    LocalizationData() = default;
    explicit LocalizationData(const Json& document);

    Section Alert, login, register_, forget, dashboard, playing, store, buddies, profile, settings, clubs;
};

} // namespace zorvat
