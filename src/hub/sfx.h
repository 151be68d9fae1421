#pragma once

#include <array>
#include <string_view>

namespace zorvat {

/// The sound effects, by their place in `globalClips`.
enum class Sfx { Click, Turn, Chips, Win, Badge, Wheel, LevelUp, PlayAgain, Join, Boot, Request, Lose };

inline constexpr std::array<std::string_view, 12> globalClips{
    "click", "turn", "chips", "win", "badge", "wheel", "level-up", "play-again", "join", "boot", "request", "lose"};

} // namespace zorvat
