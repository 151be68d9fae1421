/*
 * Builds the hub's records from the server's JSON. The constructors accept any value: each field
 * is read on its own and takes a default when its key is absent, so one bad field does not spoil
 * the others. Adv::read is stricter and gives up the whole record over one unreadable chance. The
 * localization sections are copied key by key, without a fixed set of names.
 */
#include "hub/records.h"

#include "hub/readers.h"

namespace zorvat {

namespace {

constexpr std::string_view defaultSeatName = "Player";

// Pairs each key on the wire with the field it fills. Adv::read walks this table, so a new chance
// needs a row here besides its field; without one it keeps its default.
constexpr std::pair<std::string_view, int Adv::*> adChances[] = {
    {"settings", &Adv::settings},
    {"leaderboard", &Adv::leaderboard},
    {"buddies", &Adv::buddies},
    {"profile", &Adv::profile},
    {"store", &Adv::store},
    {"moregames", &Adv::moregames},
    {"rules", &Adv::rules},
    {"playtable", &Adv::playtable},
    {"chooseTeamPP", &Adv::chooseTeamPP},
    {"createTeam", &Adv::createTeam},
    {"leaveTeam", &Adv::leaveTeam},
    {"myTeam", &Adv::myTeam},
    {"exploreTeam", &Adv::exploreTeam},
    {"WR", &Adv::WR},
    {"WI", &Adv::WI},
};

LocalizationData::Section readSection(const Json& document, std::string_view name) {
    LocalizationData::Section section;
    // An absent section is null, which has no items, so the result is an empty section. Values
    // that are no strings are kept as their JSON text.
    for (const auto& entry : member(document, name).items())
        section[entry.key()] = textOf(entry.value());
    return section;
}

} // namespace

std::optional<Adv> Adv::read(const Json& value) {
    if (!value.is_object())
        return std::nullopt;
    Adv chances;
    for (const auto& [key, field] : adChances) {
        // An absent key leaves the field at its default and is no failure.
        if (!value.contains(key))
            continue;
        const auto chance = parseInt(textOf(member(value, key)));
        // checkINTParseAndGetValue would turn an unreadable chance into 0; here it must reject the
        // record, so the parser is called directly. 30 and "30" are both accepted.
        if (!chance)
            return std::nullopt;
        chances.*field = *chance;
    }
    return chances;
}

DeckCards::DeckCards(const Json& entry)
    : img(checkSTRINGParseAndGetValue(entry, "img")),
      usedOn(checkINTParseAndGetValue(entry, "usedOn")),
      selected(checkBOOLParseAndGetValue(entry, "selected")) {}

// Some keys differ from the fields: "name" fills username, "pp" profilePicUrl and "isRobot"
// isRobo. The default name applies when "name" is absent; an empty one stays empty.
PlayerDetail::PlayerDetail(const Json& seat)
    : _id(checkSTRINGParseAndGetValue(seat, "_id")),
      si(checkINTParseAndGetValue(seat, "si")),
      username(checkSTRINGParseAndGetValue(seat, "name", defaultSeatName)),
      chips(checkLONGParseAndGetValue(seat, "chips")),
      bucks(checkLONGParseAndGetValue(seat, "bucks")),
      profilePicUrl(checkSTRINGParseAndGetValue(seat, "pp")),
      isRobo(checkBOOLParseAndGetValue(seat, "isRobot")) {}

// Four seats and a boot of 10 stand in for absent keys. A present "ms" or "bv" that is no whole
// number gives 0 instead.
TableInfo::TableInfo(const Json& snapshot)
    : _id(checkSTRINGParseAndGetValue(snapshot, "_id")),
      cat_id(checkSTRINGParseAndGetValue(snapshot, "cat_id")),
      teamId(checkSTRINGParseAndGetValue(snapshot, "teamId")),
      maxSeat(checkINTParseAndGetValue(snapshot, "ms", 4)),
      ap(checkINTParseAndGetValue(snapshot, "ap")),
      deck(checkINTParseAndGetValue(snapshot, "deck")),
      boot_amount(checkLONGParseAndGetValue(snapshot, "bv", 10)) {}

// "bv" is the key that TableInfo reads as well, but here its absence gives 0, not 10. The colours
// stay text at this point.
GameTableList::GameTableList(const Json& entry)
    : _id(checkSTRINGParseAndGetValue(entry, "_id")),
      _tableName(checkSTRINGParseAndGetValue(entry, "name")),
      _bootValue(checkLONGParseAndGetValue(entry, "bv")),
      _level(checkINTParseAndGetValue(entry, "lvl")),
      _activePlayer(checkINTParseAndGetValue(entry, "cap")),
      circleColor(checkSTRINGParseAndGetValue(entry, "circleColor")),
      titleColor(checkSTRINGParseAndGetValue(entry, "titleColor")),
      bootAmountLblColor(checkSTRINGParseAndGetValue(entry, "bootAmountLblColor")) {}

// The part that messages and emojis share; both hand the same entry to it before reading their own
// fields. The key is "expireIn", the field expiredIn.
Pack::Pack(const Json& entry)
    : _id(checkSTRINGParseAndGetValue(entry, "_id")),
      isActivated(checkBOOLParseAndGetValue(entry, "activated")),
      isPurchased(checkBOOLParseAndGetValue(entry, "isPurchased")),
      expiredIn(checkINTParseAndGetValue(entry, "expireIn")),
      enableTimeInSeconds(checkINTParseAndGetValue(entry, "enableTimeInSeconds")) {}

ChatMessage::ChatMessage(const Json& entry)
    : Pack(entry),
      title(checkSTRINGParseAndGetValue(entry, "title")),
      coins(checkINTParseAndGetValue(entry, "coins")),
      texts(textsOf(member(entry, "text"))) {}

ChatEmoji::ChatEmoji(const Json& entry)
    : Pack(entry), start(checkINTParseAndGetValue(entry, "start")), end(checkINTParseAndGetValue(entry, "end")) {}

// Keys are case-sensitive, so "Alert" needs its capital. register_ has its underscore because
// register is a reserved word in C++; the key has none.
LocalizationData::LocalizationData(const Json& document)
    : Alert(readSection(document, "Alert")),
      login(readSection(document, "login")),
      register_(readSection(document, "register")),
      forget(readSection(document, "forget")),
      dashboard(readSection(document, "dashboard")),
      playing(readSection(document, "playing")),
      store(readSection(document, "store")),
      buddies(readSection(document, "buddies")),
      profile(readSection(document, "profile")),
      settings(readSection(document, "settings")),
      clubs(readSection(document, "clubs")) {}

} // namespace zorvat
