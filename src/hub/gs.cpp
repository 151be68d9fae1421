/*
 * Sets up the shared state of the hub and keeps its stored settings and price tables. onCreate
 * restores the settings, fills the catalogues and asks the web services for their lists; onStart
 * writes the pictures to disk, starts the connectivity probe and builds the decks. A later
 * applyConfig replaces the built-in wagers and avatar prices where the configuration brings its
 * own, and sets the ad networks.
 */
#include "hub/gs.h"

#include "platform/ads/ads_manager.h"

namespace zorvat {

namespace {

// Indexed by avatar id, which is the position of the picture in AvatarList. There must be a price
// for every picture there, or LoadAvatar throws.
constexpr std::array builtInAvatarPrices{
    280,  300,  340,  350,  410,  480,  510,  510,  510,  560,  570,  600,  620,  680,  690,  710,  730,
    750,  800,  880,  930,  930,  970,  1020, 1020, 1140, 1140, 1150, 1180, 1190, 1260, 1290, 1300, 1340,
    1340, 1340, 1350, 1430, 1430, 1440, 1460, 1480, 1490, 1490, 1570, 1650, 1820, 1830, 1830, 1830, 1890,
    1920, 1930, 1980, 2060, 2080, 2080, 2090, 2090, 2100, 2110, 2110, 2140, 2160, 2160, 2180, 2190, 2280,
    2300, 2330, 2360, 2360, 2370, 2390, 2400, 2470, 2470, 2520, 2600, 2620, 2640, 2650, 2670, 2690, 2690,
    2690, 2710, 2720, 2730, 2740, 2750, 2780, 2780, 2810, 2860, 2890, 2920, 2970, 2980, 2980};
// Stands in the price field of avatars that are not bought with chips.
constexpr int unlockedByAd = -1;
constexpr int giftPriceStep = 100;
// Indexed by the numeric value of GameLanguage, so the order here and in the enum must agree.
constexpr std::array languageJsonList{"english.json", "panjabi.json", "haryani.json"};

/// A number that names no value reads as the first one.
template <class Enum>
Enum storedChoice(std::string_view key, Enum last) {
    // With a last value of 2, a stored 2 is kept, while 3 or -1 gives the enumerator of value 0.
    const int value = Settings::getInt(key);
    return value >= 0 && value <= static_cast<int>(last) ? static_cast<Enum>(value) : Enum{};
}

// Every code but 0 and 1, negative ones included, selects Meta.
AdsPriority networkOf(int code) {
    return code == 0 ? AdsPriority::Admob : code == 1 ? AdsPriority::Orvix : AdsPriority::Meta;
}

} // namespace

void GS::onCreate() {
    session = storedChoice("session", GameSession::apple);
    isCustomChat = Settings::getInt("chattoast", 1) == 1;
    isSound = Settings::getInt("sound", 1) == 1;
    isVibrate = Settings::getInt("vibrate", 1) == 1;
    // Must come before LoadAvatar, which reads a price for each picture.
    _AvatarPrices.assign(builtInAvatarPrices.begin(), builtInAvatarPrices.end());

    AssignGameLanguage();
    LoadAvatar();
    LoadGifts();
    GetMoreGamesFromServer();
    GetPromotionalFromServer();
}

void GS::onEnable() {
    // The handler captures this, so the subscription is kept in dispatcher and cancelled in
    // onDisable.
    dispatcher = listen(OnSocketResponse, [this](const Json& received) { SocketHandler_OnSocketResponse(received); });
}

void GS::onDisable() { dispatcher.cancel(); }

void GS::onStart() {
    // A frame later, so that the first frame does not wait for the encoding; nothing reads them before.
    after(0s, [this] {
        Files::write(tempDeckCardPath, defaultDeckCard.png());
        Files::write(GameIconPath, gameIcon.png());
    });
    start(checkInternetConnection());
    // Until these two have run the decks are empty, and a lookup by card name gives null.
    ShuffleCardAssign();
    Shuffle2DeckCardAssign();
    _deviceType = "Android";
}

// Called by onPause, whatever its argument, and by onQuit, so a changed flag reaches storage at
// those moments.
void GS::saveFlags() const {
    Settings::set("chattoast", isCustomChat);
    Settings::set("sound", isSound);
    Settings::set("music", isMusic);
    Settings::set("vibrate", isVibrate);
    Settings::save();
}

void GS::AssignGameLanguage() {
    gameLanguage = storedChoice("gameLanguage", GameLanguage::Haryani);
    // Written back at once, so a stored number out of range is replaced by the language really in
    // use.
    Settings::set("gameLanguage", static_cast<int>(gameLanguage));
    Settings::save();
    UpdateLanguage();
}

void GS::UpdateLanguage() {
    const auto file = Files::assets() / "languages" / languageJsonList.at(static_cast<std::size_t>(gameLanguage));
    // A file that is absent or is not JSON ends as a null Json here instead of stopping the start.
    _localData = LocalizationData(parseJson(Files::read(file).value_or("")).value_or(Json()));
}

void GS::LoadAvatar() {
    for (int id = 0; const Sprite& picture : AvatarList) {
        AvatarVoList.push_back(
            {.id = id, .price = _AvatarPrices.at(static_cast<std::size_t>(id)), .ImgSprite = picture});
        ++id;
    }
    // Numbering starts again at 0, so an id identifies an avatar only together with its list.
    for (int id = 0; const Sprite& picture : AdAvatarList)
        AdAvatarsVoList.push_back({.id = id++, .price = unlockedByAd, .ImgSprite = picture});
}

void GS::LoadGifts() {
    for (int id = 0; const Sprite& picture : GiftSprites) {
        // The first gift costs 100 * (0 + 1) = 100, the second 200, and so on.
        GiftVoList.push_back({.id = id, .price = giftPriceStep * (id + 1), .ImgSprite = picture});
        ++id;
    }
}

void GS::applyConfig(Config config) {
    _config = std::move(config);
    // A table that the configuration leaves out keeps its present values.
    _BetValues = _config.PRIVATE_WAGER.value_or(_BetValues);
    _AvatarPrices = _config.AVATAR_PRICES.value_or(_AvatarPrices);

    // AdsManager must exist by the time a configuration arrives.
    AdsManager& ads = *AdsManager::Inst;
    ads._bannerPriority = networkOf(_config.BA);
    ads._interstitialPriority = networkOf(_config.IA);
    ads._rewardPriority = networkOf(_config.RA);
}

void GS::setPendingBonus(const Json& bonus) {
    total_chips = checkLONGParseAndGetValue(bonus, "total_chips");
    bonus_index = checkINTParseAndGetValue(bonus, "bonus_index");
    DAY_BONUS = checkLONGParseAndGetValue(bonus, "day_bonus");
    DAY = checkLONGParseAndGetValue(bonus, "day");
}

} // namespace zorvat
