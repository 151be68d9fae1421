/*
 * Puts thrown cards on the trick, marks the highest and carries the finished trick away. The cards
 * and their views are kept in two lists that AddCardIn4Card fills in step and takeTrick empties
 * together. The views then belong to one of three timed sequences: sweep to the discard pile,
 * pickUp into the local hand, or giveTrick to another seat. They run in tableTasks, so clearing
 * the table stops them.
 */
#include "hub/gs.h"
#include "table/card_cell.h"
#include "table/play_ui.h"
#include "table/rules.h"
#include "table/s_player.h"

namespace zorvat {

namespace {

constexpr std::string_view highCardTint = "FFFFAAFF";

constexpr Seconds throwTime = 0.5s;
constexpr Seconds throwShrinkTime = 0.4s;
/// The angle at which a card leaves a seat, by screen slot.
constexpr std::array<double, mostSeats> throwAngles{0, 270, 180, 90, 0, 0};

constexpr double pileScale = 0.8;
constexpr Seconds sweepStagger = 0.06s;
constexpr Seconds sweepMoveTime = 0.3s;
constexpr Seconds sweepTurnTime = 0.5s;
constexpr Seconds sweepScaleTime = 0.2s;
constexpr Seconds flipDelay = 0.1s;
constexpr Seconds sweepTimePerCard = 0.05s;
/// After this, the views of a trick that has left the table are destroyed.
constexpr Seconds leaveTime = 0.6s;

constexpr double takenScale = 0.5;
constexpr Seconds pickUpTime = 0.5s;
constexpr Seconds pickUpTurnTime = 0.4s;

void changeSpriteValidate(CardCell& cell) {
    // Called at each step of the flip. Once the x scale drops below zero the card is seen from
    // behind, and the back must be a mirrored one because the negative scale turns the picture
    // round.
    if (cell.isFaceUp && cell.node().scale().x < 0)
        cell.showMirroredBack();
}

void flyToTaker(const Node& card, Vec2 target, double scale) {
    // Two separate tweens, because the turn is over in 0.4 s and the flight takes 0.5 s.
    card.tween().move(target).scale(scale).over(pickUpTime);
    card.tween().rotate(0).over(pickUpTurnTime);
}

} // namespace

void PlayUI::OppPlayerThrowCard(SPlayer& seat, std::string_view cardName) {
    CARD* card = GS::Inst->getTableCard(cardName);
    if (!card)
        return;
    const auto cell = createCard(*card, DeckcardParent, seat.node().worldPosition());
    cell->showFace();
    cell->node().setRotation(throwAngles.at(static_cast<std::size_t>(seat.posSeatIndex)));
    throwToTrick(seat, cell, throwTime, throwShrinkTime);
}

void PlayUI::throwToTrick(SPlayer& seat, const Ref<CardCell>& cell, Seconds flight, Seconds shrink) {
    seat.removeCard(cell->_card);
    GS::Inst->playClip("throw");
    const Node& slot = trickSlotOf(seat);
    cell->node().tween().move(slot.position()).rotate(slot.rotation()).over(flight);
    cell->node().tween().scale(trickScale).over(shrink).ease(Ease::OutBounce);
    AddCardIn4Card(seat, cell);
    // Comes after AddCardIn4Card, which moves the high mark and adds the new view; earlier, the
    // tint would still show the previous high card.
    SetHighCardShadow();
    // No player has an empty id to match, so this stops every ring.
    onTimerStart({}, 1s);
}

void PlayUI::DirectShowDeckCard(const SPlayer& seat, std::string_view cardName) {
    CARD* card = GS::Inst->getTableCard(cardName);
    if (!card)
        return;
    // The card is put straight into its slot: no flight or sound, and neither the seat's hand nor
    // its ring is touched.
    const Node& slot = trickSlotOf(seat);
    const auto cell = createCard(*card, DeckcardParent, slot.worldPosition());
    cell->showFace();
    cell->node().setRotation(slot.rotation());
    cell->node().setScale(trickScale);
    AddCardIn4Card(seat, cell);
}

void PlayUI::AddCardIn4Card(const SPlayer& seat, const Ref<CardCell>& cell) {
    // Lets moveSeats find the right slot for this card when the seats are rearranged.
    cell->thrownBy = seat._player.si;
    updateHighCardList(*cell->_card);
    _TableDeckCardlist.push_back(cell);
}

void PlayUI::updateHighCardList(CARD& card) {
    const auto high = std::ranges::find_if(TableDeckCardList, &CARD::isHigh);
    const bool hasHigh = high != TableDeckCardList.end();
    // At most one card of the trick is marked high. The first card is; if the second beats it, the
    // mark moves on, and if the third does not beat the second, the mark stays there. The flag is
    // written either way, which also wipes one left from an earlier trick.
    const bool isHigh = !hasHigh || beats(card, **high, GS::Inst->_tableInfo.deck);
    if (hasHigh && isHigh)
        (*high)->isHigh = false;
    card.isHigh = isHigh;
    TableDeckCardList.push_back(&card);
}

void PlayUI::SetHighCardShadow() const {
    for (const auto& cell : _TableDeckCardlist)
        cell->card_Img.setTint(cell->_card->isHigh ? GS::HexToColor(highCardTint) : Color{});
}

PlayUI::Cells PlayUI::takeTrick() {
    TableDeckCardList.clear();
    return std::exchange(_TableDeckCardlist, {});
}

void PlayUI::PlayerHandWon() { tableTasks.start(sweep(takeTrick())); }

Sequence PlayUI::sweep(Cells trick) {
    for (Seconds wait = 0s; const auto& cell : trick) {
        const Node& card = cell->node();
        card.tween().move(deckCardRef.position()).over(sweepMoveTime).delay(wait);
        card.tween().rotate(0).over(sweepTurnTime);
        card.tween().scale(pileScale).over(sweepScaleTime).delay(wait);
        // The flip starts 0.1 s after the card sets off. The fourth card of a trick waits 0.18 s
        // and is done at 0.18 + 0.1 + 0.2 = 0.48 s, well before the views are destroyed at 4 *
        // 0.05 + 0.6 = 0.8 s.
        card.tween().scaleX(-pileScale).over(sweepScaleTime).delay(wait + flipDelay).onStep([cell] {
            changeSpriteValidate(*cell);
        });
        wait += sweepStagger;
    }
    co_await delay(sweepTimePerCard * std::ssize(trick) + leaveTime, Time::Real);
    ClearTableCards(trick);
    // From here on the deck stands for the discard pile; ShowCards had hidden it after the deal.
    deckCardRef.setScale(1);
}

void PlayUI::PlayerSetCards(const Json& data) {
    const Ref<SPlayer> seat = seatAt(checkINTParseAndGetValue(data, "si"));
    if (!seat)
        return;
    seat->setHand(member(data, "cards"));
    tableTasks.start(seat->isLocalUser() ? pickUp(takeTrick()) : giveTrick(takeTrick(), seat->node().position()));
}

Sequence PlayUI::pickUp(Cells trick) {
    for (const auto& cell : trick) {
        cell->node().setParent(UserCardParent);
        // The cells join UserCards before they land, so a reset during the flight destroys them
        // with the rest of the hand.
        takeIntoHand(cell);
        flyToTaker(cell->node(), userCardRef.position(), 1);
    }
    co_await delay(pickUpTime, Time::Real);
    // Sorted before the spread, which takes each card's place from its position in the list.
    GS::SortCardCellList(UserCards);
    RearrangeUserCards(false);
}

// `target` is a copied position, so the flight does not depend on the seat still being there.
Sequence PlayUI::giveTrick(Cells trick, Vec2 target) {
    for (const auto& cell : trick)
        flyToTaker(cell->node(), target, takenScale);
    co_await delay(leaveTime);
    ClearTableCards(trick);
}

void PlayUI::UpdateWinnerFlags(const std::vector<int>& winners, bool isAnim) const {
    for (std::size_t place = 0; place < std::min(winners.size(), WinnerSprites.size()); ++place) {
        const Ref<SPlayer> seat = seatAt(winners[place]);
        // A badge already showing is left alone, so a repeated call does not play its animation
        // again.
        if (seat && seat->isActive && !seat->WinnerTag.active())
            seat->showBadge(WinnerSprites[place], isAnim);
    }
}

} // namespace zorvat
