/*
 * Puts the game at a table by feeding it server messages, and reads back what came of them.
 * sitDown opens a waiting table and joinRound one in play; both send a GT snapshot and let 0.6 s
 * pass, while throwFrom lets no time pass, so its callers step on themselves. hand reads the
 * table's own list of cards, whereas playable, at and pot go by what can be seen.
 */
#pragma once

#include "support/game_test.h"
#include "table/card_cell.h"
#include "table/play_ui.h"
#include "table/s_player.h"

namespace zorvat {

/// A logged-in player, "me", who takes seat 0; the others are "p1", "p2" and so on.
class TableFixture : public GameTest {
protected:
    using Names = std::vector<std::string>;

    void SetUp() override { logIn(); }

    static PlayUI& table() { return *PlayUI::Inst; }
    static SPlayer& seat(int si) { return *table().seatAt(si); }

    static Json player(int si) {
        return {{"_id", si == 0 ? "me" : fmt::format("p{}", si)},
                {"si", si},
                {"name", fmt::format("Player {}", si)},
                {"pp", std::to_string(si % 100)},
                {"chips", 1000},
                {"s", "playing"}};
    }

    /// A full one-deck table that has not begun.
    static Json snapshot(int seats, const Json& changes = Json::object()) {
        Json data{{"ms", seats}, {"ap", seats}, {"deck", 1}, {"bv", 100}, {"tst", ""}};
        for (int si = 0; si < seats; ++si)
            data["pi"].push_back(player(si));
        // update replaces whole keys, so a 'pi' in the changes stands in for the full list of
        // players.
        data.update(changes);
        return data;
    }

    void sitDown(int seats, const Json& changes = Json::object()) {
        receive("GT", snapshot(seats, changes));
        step(0.6s);
    }

    /// Rejoins a round in play with this hand, on turn unless `changes` say otherwise.
    void joinRound(const Names& cards, const Json& changes = Json::object(), int seats = 4) {
        Json data = snapshot(seats, "{'tst': 'RoundStarted', 'tos': 0, 'Timer': 10, 'pv': 400}"_j);
        data.update(changes);
        // Written after the changes so that the hand also reaches a 'pi' given there, whose first
        // entry must be seat 0.
        data["pi"][0]["cards"] = cards;
        receive("GT", data);
        step(0.6s);
    }

    void throwFrom(int si, std::string_view card) { receive("throwCard", {{"si", si}, {"card", card}}); }

    /// The first cards of the two decks.
    static Names twoDeckCards(std::size_t count) {
        Names cards;
        // Card 0 is l-1-0, card 4 is l-2-0 and card 52 is l-1-1. Up to 104 cards the names are
        // unique and stay within two decks.
        for (std::size_t i = 0; i < count; ++i)
            cards.push_back(fmt::format("{}-{}-{}", "lcfk"[i % 4], i / 4 % 13 + 1, i / 52));
        return cards;
    }

    static Names hand() {
        Names cards;
        for (const auto& cell : table().UserCards)
            cards.push_back(cell->_card->card_name);
        return cards;
    }

    static Names playable() {
        Names cards;
        for (const Seen& seen : Probe::look()) {
            if (!seen.card.empty() && seen.enabled)
                cards.push_back(seen.card);
        }
        return cards;
    }

    static QPointF at(std::string_view card) { return find(card).value().at; }
    static std::string pot() { return find("tableAmountTxt").value().text; }
};

} // namespace zorvat
