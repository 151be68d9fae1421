/*
 * Seats players, gives each a slot on the screen and removes those who leave. A seat has two
 * numbers: `si`, by which the server's data names it, and posSeatIndex, which picks its anchor in
 * _userRef and its trick slot in deckCardsRef. assignSlots sets the slots of all seats together
 * with the layout, so it has to run before placeOf, trickSlotOf or moveSeats is used for a new
 * seat.
 */
#include "hub/gs.h"
#include "table/card_cell.h"
#include "table/play_ui.h"
#include "table/rules.h"
#include "table/s_player.h"

namespace zorvat {

namespace {

constexpr Seconds seatMoveTime = 0.5s;
constexpr double inactiveAlpha = 0.5;
constexpr int fewPlayers = 2;

bool isRoundRunning() {
    const std::string& state = GS::Inst->playTableTst;
    // An empty state, like the countdown, counts as no round.
    return !state.empty() && state != TableState::countdown;
}

} // namespace

PlayUI::Layout PlayUI::bindLayout(int count) const {
    // A count of 4 reads the fields "_4userRef" and "_4deckCardRef". This runs while `layouts` is
    // being initialised, so it must not use members declared after it.
    return {fields(fmt::format("_{}userRef", count)), fields(fmt::format("_{}deckCardRef", count))};
}

Ref<SPlayer> PlayUI::seatAt(int si) const {
    const auto found = std::ranges::find(playersData, si, [](const auto& seat) { return seat->_player.si; });
    return found == playersData.end() ? nullptr : *found;
}

Ref<SPlayer> PlayUI::seatOfPlayer(std::string_view id) const {
    const auto found = std::ranges::find_if(playersData, [id](const auto& seat) { return seat->_player._id == id; });
    // An empty id matches nobody, even if a seat has an empty id itself.
    return id.empty() || found == playersData.end() ? nullptr : *found;
}

Ref<SPlayer> PlayUI::localSeat() const { return seatOfPlayer(GS::Inst->_myDetail._id); }

std::int64_t PlayUI::getSeatIndex(int si, int maxSeat) { return seatSlot(si, GS::Inst->_myDetail.si, maxSeat); }

Vec2 PlayUI::placeOf(const SPlayer& seat) const {
    return _userRef.at(static_cast<std::size_t>(seat.posSeatIndex)).position();
}

const Node& PlayUI::trickSlotOf(const SPlayer& seat) const {
    return deckCardsRef.at(static_cast<std::size_t>(seat.posSeatIndex));
}

void PlayUI::AddTablePlayerDetail(const Json& entry, int totalCount) {
    const PlayerDetail player(entry);
    const int ownSeat = GS::Inst->_myDetail.si;
    // The local player's seat is left out of the count, which keeps one place free for them. Were
    // mostSeats 6, a sixth other player would be turned away even while the local seat is empty.
    const auto otherSeats = std::ssize(playersData) - (seatAt(ownSeat) ? 1 : 0);
    if (seatAt(player.si) || (player.si != ownSeat && otherSeats == mostSeats - 1))
        return;

    const Ref<SPlayer> seat = playersData.emplace_back(create<SPlayer>(_playerParent));
    seat->_player = player;
    seat->isActive = !checkSTRINGParseAndGetValue(entry, "s").empty();
    assignSlots(totalCount, std::max(totalCount, fewestSeats));
    // Set directly, so the newcomer appears in place instead of sliding in from the parent's
    // origin.
    seat->node().setPosition(placeOf(*seat));
    // A newcomer can bring another layout, in which the others must make room.
    moveSeats(0s);
    seat->ShowPlayerChip();
    seat->UpdateCardCount();
    seat->ImageUpdate();

    if (seat->isActive || !isRoundRunning())
        return;
    // Stays faded until CollectBootAmount names the seat, makes it active and restores the full
    // alpha.
    seat->_userBG.setAlpha(inactiveAlpha);
    if (seat->isLocalUser()) {
        holdOnLbl.parent().show();
        holdOnLbl.setText("Wait for next round to start");
        enableBackBtn();
    }
}

void PlayUI::assignSlots(int count, int wrap) {
    std::vector<int> seatIndexes;
    for (const auto& seat : playersData)
        seatIndexes.push_back(seat->_player.si);

    const Seating seating = seatPlayers(seatIndexes, GS::Inst->_myDetail.si, count, wrap);
    // The first layout is the one for fewestSeats, so that count is index 0 and one more seat is
    // index 1.
    const Layout& layout = layouts.at(static_cast<std::size_t>(seating.layout - fewestSeats));
    _userRef = layout.seats;
    deckCardsRef = layout.trick;
    for (std::size_t i = 0; i < playersData.size(); ++i) {
        playersData[i]->posSeatIndex = seating.slots[i];
        _userRef.at(static_cast<std::size_t>(seating.slots[i])).hide();
    }
}

void PlayUI::moveSeats(Seconds time) {
    for (const auto& seat : playersData)
        seat->node().tween().move(placeOf(*seat)).over(time).then([seat] { seat->ShowPlayerChip(); });

    for (const auto& cell : _TableDeckCardlist) {
        // Thrown cards follow the seat of their thrower to its new slot. If the thrower has left,
        // the card stays where it is.
        if (const Ref<SPlayer> seat = seatAt(cell->thrownBy)) {
            const Node& slot = trickSlotOf(*seat);
            cell->node().tween().move(slot.position()).rotate(slot.rotation()).over(seatMoveTime);
        }
    }
}

void PlayUI::adjustPlayerPositions(bool isjumped) {
    const GS& gs = *GS::Inst;
    if (isjumped || !isPublicTable(gs._tableInfo, gs.isPrivate))
        return;
    assignSlots(gs._tableInfo.ap, gs._tableInfo.ap);
    moveSeats(seatMoveTime);
}

void PlayUI::LeaveUser(const Json& data) {
    enableBackBtn();
    const int si = checkINTParseAndGetValue(data, "si");
    if (checkINTParseAndGetValue(data, "isComputer") == 0)
        return LeftUser(si);

    const std::string robotName = checkSTRINGParseAndGetValue(data, "username");
    // A computer player takes over the seat as it stands, hand included; only the name changes,
    // and an empty name keeps the old one.
    if (const Ref<SPlayer> seat = seatAt(si); seat && !robotName.empty())
        seat->_player.username = robotName;
}

void PlayUI::LeftUser(int si) {
    TableInfo& table = GS::Inst->_tableInfo;
    // Never falls below zero: 3 becomes 2, while 0 is raised to 1 first and becomes 0 again.
    table.ap = std::max(table.ap, 1) - 1;
    friendBtnObj.setActive(table.ap <= fewPlayers && canInviteFriends());

    const Ref<SPlayer> seat = seatAt(si);
    if (!seat)
        return;
    std::erase(playersData, seat);
    // The local reference keeps the seat reachable after it has been erased from the list.
    seat->destroy();

    // Both the seats still shown and the count in the table info must be too low before the search
    // text comes up.
    if (tooFewPlayers(table.deck, std::ssize(playersData)) && tooFewPlayers(table.deck, table.ap)) {
        showWaiting(searchingText, waitingBox->isAnim ? Dots::Moving : Dots::Still);
        enableBackBtn();
    }
}

} // namespace zorvat
