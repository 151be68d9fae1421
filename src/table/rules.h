#pragma once

#include "hub/cards.h"
#include "hub/records.h"

#include <span>

// The rules of the table that need no scene.

namespace zorvat {

/// The server's names for the states of a table. While it waits for players, the name is empty.
namespace TableState {
inline constexpr std::string_view countdown = "RoundTimerStarted";
inline constexpr std::string_view dealing = "StartDealingCard";
inline constexpr std::string_view playing = "RoundStarted";
inline constexpr std::string_view result = "winnerDeclare";
} // namespace TableState

inline constexpr int fewestSeats = 3;
inline constexpr int mostSeats = 6;

/// A table that anybody may be seated at: not from the list, not private and no team's.
bool isPublicTable(const TableInfo& table, bool isPrivate);
bool mayStart(const TableInfo& table);
/// Whether `players` are too few for a game with this many decks.
bool tooFewPlayers(int deck, std::int64_t players);

/// Where everybody sits. Slot 0 is the local player's.
struct Seating {
    /// The number of places of the layout.
    int layout;
    /// One for each seat index that was asked about.
    std::vector<int> slots;
};

std::int64_t seatSlot(int si, int ownSeat, int count);
/// Counts slots round a table of `wrap` seats, in the layout for `count`. Where that leaves somebody
/// without a place of their own, all close up in playing order. Takes at most five other seats.
Seating seatPlayers(const std::vector<int>& seatIndexes, int ownSeat, int count, int wrap);
bool hasLabelsOnLeft(int slot, int count);

/// The distance between neighbours in a hand of `count` cards.
double handSpacing(std::size_t count);

/// The suit that the hand must play to this trick, if any.
std::optional<CardType> suitToFollow(std::span<CARD* const> hand, std::span<CARD* const> trick);
/// With two decks, the later of two equal cards wins.
bool beats(const CARD& card, const CARD& high, int deck);

} // namespace zorvat
