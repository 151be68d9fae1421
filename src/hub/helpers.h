#pragma once

#include "engine/core/clock.h"
#include "engine/core/sequence.h"
#include "engine/scene/widgets.h"

#include <array>
#include <cstdint>
#include <optional>

namespace zorvat {

/// Midnight of 1 January of the year 1: "never", and the stand-in for an unreadable date.
inline constexpr DateTime earliestDate = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

/// Reads ISO 8601. Without a zone it is universal time.
std::optional<DateTime> parseDate(std::string_view text);
/// "HH:MM:SS". Whole days are left out, and a negative time shows as zero.
std::string formatClock(Seconds time);

struct NumberFormat {
    /// A chip amount without its sign: "99,999", "2.50 L" (lakh) or "1.23 Cr" (crore).
    static std::string FormatNumber(double num);
};

struct CommonFunc {
    /// From `min` to `max - 2`; `min` when that range is empty.
    static int getRandomInt(int min, int max);
    /// A draw from `min` to `max - 1`, rounded up to a multiple of `diff`.
    static int getRandomNumberForBonusCoins(int min, int max, int diff);
    /// The game does not look at the player's other apps.
    static bool CheckIfAppInstalled(std::string_view /*bundleName*/) { return false; }
};

/// The stateless helpers of the hub.
struct Helpers {
    static std::string FormatNumber(std::int64_t num);
    /// "Just now", "5 minute(s) ago" and so on; from a week on, the local date.
    static std::string GetTimeElapsedString(DateTime previousDate);
    static std::string FirstLetterToUpper(std::string_view text);
    /// Drops backslashes and encodes spaces, and nothing else.
    static std::string getStringifyURl(std::string_view url);
    /// Reads RRGGBBAA. Anything else gives white and a warning.
    static Color HexToColor(std::string_view hex);

    /// `got` as a whole percentage of `from`; 0 when `from` is 0.
    static std::int64_t Calculaterate(std::int64_t got, std::int64_t from);
    static Markup CalculateActivity(std::int64_t rate);

    /// `segmentsCount` points of a cubic Bezier curve, from its first control point to its last.
    static std::vector<Vec2> AddCurve(const std::array<Vec2, 4>& points, int segmentsCount);
    static Vec2 CalculateBezierPoint(double t, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3);

    static Sprite ScaleTexture(const Sprite& source, int targetWidth, int targetHeight);
    /// A sprite always covers its whole texture and is centred, so the two are one type.
    static Sprite getSprite(Sprite texture) { return texture; }

    /// Counts the label from one chip amount to another, for as long as the label exists.
    static Sequence ChipsAnimation(Label txt, Seconds duration, std::int64_t _from, std::int64_t _to);
};

} // namespace zorvat
