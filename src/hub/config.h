#pragma once

#include "engine/core/clock.h"
#include "hub/json.h"

#include <cstdint>
#include <vector>

namespace zorvat {

/// The server's configuration document.
struct Config {
    Config() = default;
    /// Throws, naming the key, when an item of a strict list is no integer.
    explicit Config(const Json& document);

    void updateMMConfig(const Json& data);
    /// Now when the key is absent; the earliest date when it does not read.
    static DateTime GetParsingDate(const Json& object, std::string_view key);

    std::string host;
    std::string port;
    std::string proto = "http";
    /// Switches encryption off.
    bool IS_DEV_MODE = false;
    bool FRONTEND_LOG = false;
    bool deck2Option = false;
    bool teamOption = false;
    /// The lowest app version allowed, and whether that is enforced; then the same for iOS.
    double AV = 0;
    bool avfd = false;
    double IV = 0;
    bool ivfd = false;

    std::int64_t publicTeamChipsCharge = 0;
    std::int64_t privateTeamChipsCharge = 0;
    std::int64_t makeFriendRequestCharges = 0;
    std::int64_t emojiAutoDestorySec = 0;
    /// Seconds of a turn.
    int STT = 10;
    /// Seconds before the next round.
    int NRT = 10;

    bool checkIronPlacements = false;
    /// Ads come from the chosen network only.
    bool anyOneAd = false;
    bool forceAdByUsers = false;
    /// The first network for banners, interstitials and rewarded videos.
    int BA = 0;
    int IA = 0;
    int RA = 0;

    std::string BACKGROUND_IMG;
    std::string PUBLIC_PLAY_BG_IMG;
    std::string PRIVATE_PLAY_BG_IMG;

    /// Seconds between free spins.
    int TimerBonusTime = 0;
    int referralBonus = 1;
    std::vector<std::int64_t> DailyDayBonus;
    std::vector<std::int64_t> FreeSpinPrizes;
    std::vector<std::int64_t> PLAY_TABLE_SEATS;
    /// The wheel's prizes.
    std::vector<std::int64_t> prize;
    std::vector<int> MAGIC_BONUS;
    std::vector<int> MAGIC_TIME;
    /// When present, these replace the hub's own tables.
    std::optional<std::vector<int>> AVATAR_PRICES;
    std::optional<std::vector<int>> PRIVATE_WAGER;

    /// Maintenance is under way.
    bool MM = false;
    /// Maintenance is announced, from `MMSD` to `MMED`.
    bool MMSFLAG = false;
    DateTime MMSD;
    DateTime MMED;
    std::string MMMSG;
};

} // namespace zorvat
