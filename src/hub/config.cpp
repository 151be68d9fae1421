/*
 * Fills a Config from the server's JSON document, one key at a time. Single values go through
 * shared readers, some with a fallback; lists go through `plainList`, which puts 0 for an item it
 * cannot read, or `strictList`, which throws. The maintenance fields are read last by
 * `updateMMConfig`, which can also be called alone to renew just those.
 */
#include "hub/config.h"

#include "hub/helpers.h"
#include "hub/readers.h"

namespace zorvat {

namespace {

// Whether a number written as a JSON text, such as "5", is accepted.
enum class Quotes { Allowed, Refused };

// An unreadable item becomes 0 and is not skipped, so the others keep their places: 100, "x", 300
// gives 100, 0, 300.
std::vector<std::int64_t> plainList(const Json& document, std::string_view key) {
    std::vector<std::int64_t> numbers;
    for (const Json& item : itemsOf(member(document, key)))
        numbers.push_back(parseLong(textOf(item)).value_or(0));
    return numbers;
}

std::vector<int> strictList(const Json& document, std::string_view key, Quotes quotes) {
    std::vector<int> numbers;
    for (const Json& item : itemsOf(member(document, key))) {
        // `toText` leaves the quotation marks on a text, so a quoted "5" fails to parse when
        // quotes are refused.
        const auto number = parseInt(quotes == Quotes::Allowed ? textOf(item) : toText(item));
        if (!number)
            throw std::invalid_argument(fmt::format("\"{}\" holds {}, which is no integer", key, toText(item)));
        numbers.push_back(*number);
    }
    return numbers;
}

} // namespace

Config::Config(const Json& document) {
    host = checkSTRINGParseAndGetValue(document, "host");
    port = checkSTRINGParseAndGetValue(document, "port");
    // Passing the field as its own fallback keeps the default from its declaration; STT, NRT and
    // referralBonus do the same.
    proto = checkSTRINGParseAndGetValue(document, "proto", proto);
    IS_DEV_MODE = checkBOOLParseAndGetValue(document, "IS_DEV_MODE");
    // Only 1 switches it on; any other number means off.
    FRONTEND_LOG = checkINTParseAndGetValue(document, "FRONTEND_LOG") == 1;
    deck2Option = checkBOOLParseAndGetValue(document, "deck2Option");
    teamOption = checkBOOLParseAndGetValue(document, "teamOption");
    AV = checkFLOATParseAndGetValue(document, "AV");
    IV = checkFLOATParseAndGetValue(document, "IV");
    avfd = checkBOOLParseAndGetValue(document, "avfd");
    ivfd = checkBOOLParseAndGetValue(document, "ivfd");
    publicTeamChipsCharge = checkLONGParseAndGetValue(document, "publicTeamChipsCharge");
    privateTeamChipsCharge = checkLONGParseAndGetValue(document, "privateTeamChipsCharge");
    makeFriendRequestCharges = checkLONGParseAndGetValue(document, "makeFriendRequestCharges");
    emojiAutoDestorySec = checkLONGParseAndGetValue(document, "emojiAutoDestorySec");
    checkIronPlacements = checkBOOLParseAndGetValue(document, "checkIronPlacements");
    anyOneAd = checkBOOLParseAndGetValue(document, "anyOneAd");
    forceAdByUsers = checkBOOLParseAndGetValue(document, "forceAdByUsers");
    STT = checkINTParseAndGetValue(document, "STT", STT);
    NRT = checkINTParseAndGetValue(document, "NRT", NRT);
    BA = checkINTParseAndGetValue(document, "BA");
    IA = checkINTParseAndGetValue(document, "IA");
    RA = checkINTParseAndGetValue(document, "RA");
    BACKGROUND_IMG = checkSTRINGParseAndGetValue(document, "BACKGROUND_IMG");
    PUBLIC_PLAY_BG_IMG = checkSTRINGParseAndGetValue(document, "PUBLIC_PLAY_BG_IMG");
    PRIVATE_PLAY_BG_IMG = checkSTRINGParseAndGetValue(document, "PRIVATE_PLAY_BG_IMG");
    TimerBonusTime = checkINTParseAndGetValue(document, "TimerBonusTime");
    referralBonus = checkINTParseAndGetValue(document, "referralBonus", referralBonus);

    DailyDayBonus = plainList(document, "Daily_Day_Bonus");
    FreeSpinPrizes = plainList(document, "FreeSpinPrizes");
    PLAY_TABLE_SEATS = plainList(document, "PLAY_TABLE_SEATS");
    // The key does not match the field here: DAILY_BONUS fills `prize`, while Daily_Day_Bonus
    // fills DailyDayBonus.
    prize = plainList(document, "DAILY_BONUS");
    // Stays unset without the key, so that a reader can tell a missing list from an empty one.
    if (document.contains("AVATAR_PRICES"))
        AVATAR_PRICES = strictList(document, "AVATAR_PRICES", Quotes::Allowed);
    // MAGIC_BONUS decides for both lists: without it MAGIC_TIME is not read either.
    if (document.contains("MAGIC_BONUS")) {
        MAGIC_BONUS = strictList(document, "MAGIC_BONUS", Quotes::Refused);
        MAGIC_TIME = strictList(document, "MAGIC_TIME", Quotes::Refused);
    }
    if (document.contains("PRIVATE_WAGER"))
        PRIVATE_WAGER = strictList(document, "PRIVATE_WAGER", Quotes::Allowed);
    updateMMConfig(document);
}

// Each call writes all five fields. A date absent from `data` does not keep its earlier value but
// becomes a moment just before now.
void Config::updateMMConfig(const Json& data) {
    MM = checkBOOLParseAndGetValue(data, "MM");
    MMSFLAG = checkBOOLParseAndGetValue(data, "MMSFLAG");
    MMSD = GetParsingDate(data, "MMSD");
    MMED = GetParsingDate(data, "MMED");
    MMMSG = checkSTRINGParseAndGetValue(data, "MMMSG", "We are under maintanance!");
}

DateTime Config::GetParsingDate(const Json& object, std::string_view key) {
    if (object.contains(key))
        return parseDate(textOf(member(object, key))).value_or(earliestDate);
    // Now, which has passed by the time anything reads it: the clock stands still within a frame, and what
    // reads it, such as the maintenance countdown, often runs in the frame that read the document.
    return Clock::date() - DateTime::duration(1);
}

} // namespace zorvat
