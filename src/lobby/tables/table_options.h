#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace zorvat {

inline constexpr int fewestSeats = 3;
inline constexpr int mostSeats = 6;
/// The "gameType" of the only variant there is.
inline constexpr const char* normalGameType = "normal";

/// `offer` has one entry per seat count from 3 up: the count itself, or -1. A missing entry is -1.
bool isSeatCountOffered(std::span<const std::int64_t> offer, int seats);
/// The first count on offer, provided that every entry before it is -1.
std::optional<int> defaultSeatCount(std::span<const std::int64_t> offer);

/// Indexes into a rising list of wagers.
struct WagerRange {
    /// The dearest one that the player can afford; the first is always allowed.
    int last = 0;
    /// The first that is not below the previous table's boot amount.
    int start = 0;
};

WagerRange wagerRange(std::span<const int> wagers, std::int64_t chips, std::int64_t previousBoot);

} // namespace zorvat
