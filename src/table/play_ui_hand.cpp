/*
 * Holds whether the local player may throw, and carries out the throw. UserPickThrowCard sends the
 * choice and moves the card at once, without waiting for the answer; input stays blocked
 * meanwhile.
 */
#include "hub/gs.h"
#include "table/card_cell.h"
#include "table/play_ui.h"
#include "table/rules.h"
#include "table/s_player.h"

namespace zorvat {

namespace {

constexpr Seconds throwTime = 0.8s;
constexpr Seconds throwShrinkTime = 0.6s;

} // namespace

void PlayUI::setMyTurn(bool isOpen) {
    isTurnOpen = isOpen;
    for (const auto& cell : UserCards)
        cell->refreshPlayable();
}

void PlayUI::UpdateUserCards() {
    std::vector<CARD*> hand;
    for (const auto& cell : UserCards)
        hand.push_back(cell->_card);

    // With no turn open, or no suit to follow, this is empty and every card stays usable. A caller
    // that changes the turn must therefore do so before calling this method.
    const auto suit = isMyTurn() ? suitToFollow(hand, TableDeckCardList) : std::nullopt;
    for (const auto& cell : UserCards)
        cell->setUsable(!suit || cell->_card->card_type == suit);
}

void PlayUI::UserPickThrowCard(const std::string& cardName) {
    // Until the server answers.
    Stage::setInputEnabled(false);
    GS::Inst->SocketHandler_OnSocketEmit("throwCard", {{"card", cardName}});
    if (const Ref<SPlayer> seat = seatAt(GS::Inst->_myDetail.si))
        UserThrowCard(*seat, cardName);
}

void PlayUI::UserThrowCard(SPlayer& seat, const std::string& cardName) {
    setMyTurn(false);
    const auto found = std::ranges::find(UserCards, cardName, [](const auto& cell) { return cell->_card->card_name; });
    if (found == UserCards.end())
        return GS::ShowToastMsg("Invalid card!", 2);

    // Copied before the erase, which invalidates `found` and drops the hand's own reference to the
    // cell.
    const Ref<CardCell> cell = *found;
    UserCards.erase(found);
    cell->leaveHand();
    cell->node().setParent(DeckcardParent);
    throwToTrick(seat, cell, throwTime, throwShrinkTime);
    UpdateUserCards();
    RearrangeUserCards(false);
}

// Also true when there are no cards.
bool PlayUI::isOnlySpade(std::span<CARD* const> cards) {
    return std::ranges::all_of(cards, [](const CARD* card) { return card->card_type == CardType::k; });
}

} // namespace zorvat
