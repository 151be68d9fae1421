/*
 * Builds the single and the double deck from the card pictures and finds cards in them by name.
 * Lookups return pointers into totalCards or total2DeckCards, so hands are lists of borrowed
 * cards, and rebuilding a deck leaves earlier pointers dangling.
 */
#include "hub/gs.h"

namespace zorvat {

namespace {

std::vector<CARD> buildDeck(const std::vector<Sprite>& faces, std::initializer_list<int> sets) {
    std::vector<CARD> deck;
    // The copies of a face lie side by side: sets {0, 1} give face A of set 0, A of set 1, then B
    // of set 0.
    for (const Sprite& face : faces) {
        for (const int set : sets) {
            // This reference holds only until the next emplace_back, which may move the cards.
            CARD& card = deck.emplace_back(set);
            card.card_sprite = face;
            card.setCardDetail();
        }
    }
    return deck;
}

CARD* findCard(std::vector<CARD>& deck, std::string_view name) {
    const auto found = std::ranges::find(deck, name, &CARD::card_name);
    return found == deck.end() ? nullptr : &*found;
}

} // namespace

void GS::ShuffleCardAssign() { totalCards = buildDeck(OriginalCard, {CARD::onlySet}); }

void GS::Shuffle2DeckCardAssign() { total2DeckCards = buildDeck(OriginalCard, {0, 1}); }

CARD* GS::getCardFromDeck(std::string_view name) { return findCard(totalCards, name); }

CARD* GS::get2DeckCardFromDeck(std::string_view name) { return findCard(total2DeckCards, name); }

CARD* GS::getTableCard(std::string_view name) {
    // Any deck count other than 2 falls back to the single deck.
    return _tableInfo.deck == 2 ? get2DeckCardFromDeck(name) : getCardFromDeck(name);
}

std::vector<CARD*> GS::GetSortedJsonArr(const Json& names) {
    std::vector<CARD*> cards;
    // A name listed twice gives the same pointer twice, as a lookup does not take the card out of
    // the deck.
    for (const std::string& name : textsOf(names)) {
        if (CARD* card = getTableCard(name))
            cards.push_back(card);
    }
    SortCardList(cards);
    return cards;
}

void GS::SortCardList(std::vector<CARD*>& cards) { std::ranges::stable_sort(cards, comesBefore); }

// Partners sit opposite: 0 with 2 and 1 with 3, so seat 3 gives (3 + 2) % 4 = 1. A seat outside 0
// to 3 gives 1.
int GS::getPartnerSeat(int seat) { return seat >= 0 && seat < 4 ? (seat + 2) % 4 : 1; }

} // namespace zorvat
