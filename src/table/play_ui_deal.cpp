/*
 * Turns announced hands into cards on the table. DealingCard stores each hand on its seat;
 * StartDistributeCard then either lays out the local hand at once or starts one flight per card,
 * going round the seats. Local cells are kept in UserCards and those of other seats in
 * allOpponentCards. Both paths end in ShowCards, which hides the deck, flips the local hand and
 * spreads it.
 */
#include "hub/gs.h"
#include "table/card_cell.h"
#include "table/play_ui.h"
#include "table/rules.h"
#include "table/s_player.h"

namespace zorvat {

namespace {

constexpr std::size_t mostDealRounds = 52;
constexpr Seconds dealInterval = 0.1s;
constexpr Seconds pauseBeforeReveal = 1s;
constexpr Seconds flipAwayTime = 0.1s;
constexpr Seconds flipBackTime = 0.025s;
constexpr Seconds spreadTime = 0.4s;

void ShowCardWithImage(CardCell& cell) {
    cell.showFace();
    cell.node().tween().scale(1).over(flipBackTime);
}

} // namespace

Ref<CardCell> PlayUI::createCard(CARD& card, const Node& parent, Vec2 worldPosition) const {
    const auto cell = create<CardCell>(parent);
    cell->setCard(card, DeckCardImg);
    cell->node().setWorldPosition(worldPosition);
    return cell;
}

void PlayUI::takeIntoHand(const Ref<CardCell>& cell) {
    UserCards.push_back(cell);
    cell->joinHand(userCardRef.position().y);
}

void PlayUI::DealingCard(const Json& hands, bool isQuick) {
    isDistribution = true;
    deckCardRef.setScale(1);
    for (const Json& hand : itemsOf(hands)) {
        if (GS::Inst->playTableTst == TableState::dealing) {
            backBtn.setInteractable(false);
            showWaiting("Dealing the cards");
        }
        // The fallback of -1 keeps an entry without "si" from being taken for seat 0.
        if (const Ref<SPlayer> seat = seatAt(checkINTParseAndGetValue(hand, "si", -1)))
            seat->setHand(member(hand, "cards"));
    }
    StartDistributeCard(isQuick);
}

void PlayUI::StartDistributeCard(bool isQuick) {
    // A deal that is announced twice must not double the hand.
    ClearTableCards(UserCards);
    ClearTableCards(allOpponentCards);
    // A reveal left over from an earlier deal would flip the new cards while they are still
    // flying.
    handReveal.cancel();

    if (isQuick) {
        // All of them: by now, pick-ups may have grown the hand beyond any deal.
        if (const Ref<SPlayer> seat = localSeat()) {
            for (CARD* card : seat->userInfo.player_cards)
                takeIntoHand(createCard(*card, UserCardParent, userCardRef.worldPosition()));
        }
        return ShowCards();
    }

    // Counts on across seats and rounds, so that cards leave one at a time, 0.1 s apart. Three
    // seats with two cards each wait 0 to 0.5 s, and the reveal follows at 0.6 + 1 = 1.6 s. Seats
    // with shorter hands are passed over without leaving a gap.
    int dealt = 0;
    for (std::size_t round = 0; round < mostDealRounds; ++round) {
        for (const auto& seat : playersData) {
            if (const auto& hand = seat->userInfo.player_cards; round < hand.size())
                dealCard(*seat, *hand[round], dealInterval * dealt++);
        }
    }
    handReveal = tableTasks.after(dealInterval * dealt + pauseBeforeReveal, [this] { ShowCards(); });
}

void PlayUI::dealCard(const SPlayer& seat, CARD& card, Seconds wait) {
    const bool isLocal = seat.isLocalUser();
    const auto cell = createCard(card, isLocal ? UserCardParent : TempCardParent, deckCardRef.worldPosition());
    cell->node().setAlpha(0);
    if (!isLocal) {
        allOpponentCards.push_back(cell);
        return cell->OppCardDistribute(seat.node().worldPosition(), wait);
    }

    takeIntoHand(cell);
    Tween flight = cell->node().tween().move(userCardRef.position());
    flight.over(CardCell::dealTime).delay(wait).ease(Ease::OutExpo).onStart([cell] { cell->StartCardAnim(); });
}

void PlayUI::ShowCards() {
    deckCardRef.setScale(0);
    UserSeeCard();
    RearrangeUserCards(false);
}

void PlayUI::UserSeeCard() {
    // An empty hand returns here too, since all_of is true for an empty range. If a single cell is
    // still face down, the whole hand is flipped.
    if (std::ranges::all_of(UserCards, [](const auto& cell) { return cell->isFaceUp; }))
        return;
    // The card is squeezed to no width, and only then is the face put on, so the change of picture
    // is not seen.
    for (const auto& cell : UserCards)
        cell->node().tween().scale({0, 1}).over(flipAwayTime).then([cell] { ShowCardWithImage(*cell); });
    UpdateUserCards();
}

void PlayUI::RearrangeUserCards(bool isQuick) {
    const double spacing = handSpacing(UserCards.size());
    // Centres the hand on x = 0: five cards give 2 and lie at -2 to 2 spacings, four give 1.5 and
    // lie at -1.5 to 1.5. The size is converted before 1 is taken off, because an unsigned 0 would
    // wrap round.
    const double middle = (static_cast<double>(UserCards.size()) - 1) / 2;
    for (int index = 0; const auto& cell : UserCards) {
        const Vec2 place{spacing * (index - middle), userCardRef.position().y};
        cell->restAt(place.y);
        cell->_card->card_Index = index++;
        // Done from left to right, so each card lies over its left neighbour.
        cell->node().bringToFront();
        if (isQuick)
            cell->node().setPosition(place);
        else
            cell->node().tween().move(place).over(spreadTime);
    }
}

} // namespace zorvat
