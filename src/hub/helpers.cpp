/*
 * Turns raw values into what the hub shows: chip amounts, dates, clocks, colours, percentages and
 * curve points. The functions keep no state between calls, apart from the number locale that is
 * built once. Both FormatNumber overloads and the chip animation end in the same formatter, so a
 * counting label and a fixed one look alike. Dates come in as universal time and turn local when
 * they are printed.
 */
#include "hub/helpers.h"

#include "engine/core/log.h"
#include "engine/core/qt_text.h"
#include "engine/core/text.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <charconv>

namespace zorvat {

namespace {

constexpr double lakh = 100'000;
constexpr double crore = 10'000'000;

// This locale groups digits in threes, so even amounts below a lakh read "12,345". It is fixed
// here so that the device's language can't change the separators.
std::string grouped(double value, int decimals) {
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english.toString(value, 'f', decimals).toStdString();
}

// Rounded before the division, so that an exact half always goes up: 1.005 is no exact double.
std::string inUnitsOf(double unit, double value) { return grouped(std::round(value / (unit / 100)) / 100, 2); }

// fromMSecsSinceEpoch gives local time, so the day printed is the player's own and may differ from
// the universal one.
std::string localDate(DateTime date) {
    const QDate day = QDateTime::fromMSecsSinceEpoch(date.time_since_epoch().count()).date();
    // West of Greenwich the earliest date would fall before the year 1.
    return std::max(day, QDate(1, 1, 1)).toString(u"dd/MM/yyyy").toStdString();
}

} // namespace

std::optional<DateTime> parseDate(std::string_view text) {
    QDateTime date = QDateTime::fromString(toQt(text), Qt::ISODateWithMs);
    // Text without a zone is read as local time. setTimeSpec relabels it and keeps the clock
    // digits: "2024-05-01T10:00:00" becomes 10:00 universal time on any device. Text with an
    // offset such as +05:30 skips this and is converted by toMSecsSinceEpoch.
    if (date.timeSpec() == Qt::LocalTime)
        date.setTimeSpec(Qt::UTC);
    if (!date.isValid())
        return std::nullopt;
    return DateTime(std::chrono::milliseconds(date.toMSecsSinceEpoch()));
}

std::string formatClock(Seconds time) {
    // Clamped first, because a negative count would give negative remainders below. 90,061 seconds
    // are 25 h 1 min 1 s and show as "01:01:01".
    const auto seconds = std::chrono::floor<std::chrono::seconds>(std::max(time, Seconds::zero())).count();
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

// Picks the unit from the size without the sign. 12,345,678 is over a crore: divided by 100,000 it
// is 123.46, which rounds to 123 and prints as "1.23 Cr".
std::string NumberFormat::FormatNumber(double num) {
    const double value = std::abs(num);
    if (value >= crore)
        return inUnitsOf(crore, value) + " Cr";
    if (value >= lakh)
        return inUnitsOf(lakh, value) + " L";
    return grouped(std::round(value), 0);
}

int CommonFunc::getRandomInt(int min, int max) { return Chance::range(min, max - 1); }

int CommonFunc::getRandomNumberForBonusCoins(int min, int max, int diff) {
    const int draw = Chance::range(min, max);
    // Adds what is missing to the next multiple. With diff 50, a draw of 120 has remainder 20 and
    // gains 30, giving 150; a draw of 150 would gain 50, which the outer remainder turns into 0.
    // The result can therefore lie above max. A diff of 0 or less skips the rounding and with it a
    // division by zero.
    return diff > 0 ? draw + (diff - draw % diff) % diff : draw;
}

std::string Helpers::FormatNumber(std::int64_t num) { return NumberFormat::FormatNumber(static_cast<double>(num)); }

// Each limit is tested from the smallest up, and the division drops the remainder, so 119 minutes
// read "1 hour(s) ago". A date in the future gives a negative span and reads "Just now".
std::string Helpers::GetTimeElapsedString(DateTime previousDate) {
    constexpr auto day = 24h;
    const auto span = Clock::date() - previousDate;
    if (span < 1min)
        return "Just now";
    if (span < 1h)
        return fmt::format("{} minute(s) ago", span / 1min);
    if (span < day)
        return fmt::format("{} hour(s) ago", span / 1h);
    if (span < 7 * day)
        return fmt::format("{} day(s) ago", span / day);
    return localDate(previousDate);
}

std::string Helpers::FirstLetterToUpper(std::string_view text) {
    // Works on whole code points, so a first letter that takes several bytes in UTF-8 is not cut
    // apart. The mapping is one to one: a letter whose capital form is two letters stays as it is.
    std::u32string letters = toQt(text).toStdU32String();
    if (!letters.empty())
        letters.front() = QChar::toUpper(letters.front());
    return QString::fromStdU32String(letters).toStdString();
}

std::string Helpers::getStringifyURl(std::string_view url) {
    // Percent signs are left alone, so an address that is already encoded is not encoded twice.
    return replaceAll(replaceAll(std::string(url), "\\", ""), " ", "%20");
}

Color Helpers::HexToColor(std::string_view hex) {
    constexpr std::size_t digits = 8;
    std::uint32_t rgba = 0;
    // The length is tested first, so that from_chars stays inside the view. It stops at the first
    // character that is no hex digit, so a leading "#" or a "0x" fails the comparison of pointers.
    // Characters after the eighth are not looked at.
    if (hex.size() < digits || std::from_chars(hex.data(), hex.data() + digits, rgba, 16).ptr != hex.data() + digits) {
        Log::warning("Something Wrong with parse string to Hex !!");
        return {};
    }
    // Red sits in the top byte and alpha in the lowest: "FF8000FF" gives 1, about 0.5, 0 and 1.
    const auto channel = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xFF) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

std::int64_t Helpers::Calculaterate(std::int64_t got, std::int64_t from) {
    // The largest amount that can be multiplied by 100 without overflow. The division truncates: 1
    // of 3 is 33.
    constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max() / 100;
    return from == 0 ? 0 : std::clamp(got, -largest, largest) * 100 / from;
}

Markup Helpers::CalculateActivity(std::int64_t rate) {
    if (rate <= 32)
        return Markup("Activity: Low");
    if (rate <= 65)
        return Markup("Activity: <color=yellow>Mid</color>");
    return Markup("Activity: <color=yellow>High</color>");
}

std::vector<Vec2> Helpers::AddCurve(const std::array<Vec2, 4>& points, int segmentsCount) {
    // Dividing by one less than the count puts the last point exactly at t = 1: five points lie at
    // 0, 0.25, 0.5, 0.75 and 1. The lower limit of 1 keeps a single point from dividing zero by
    // zero; it is then the first control point.
    const double last = std::max(segmentsCount - 1, 1);
    std::vector<Vec2> curve;
    for (int i = 0; i < segmentsCount; ++i)
        curve.push_back(CalculateBezierPoint(i / last, points[0], points[1], points[2], points[3]));
    return curve;
}

// The four weights add up to 1. At t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
Vec2 Helpers::CalculateBezierPoint(double t, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
    const double u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

Sprite Helpers::ScaleTexture(const Sprite& source, int targetWidth, int targetHeight) {
    return source.scaled(targetWidth, targetHeight);
}

Sequence Helpers::ChipsAnimation(Label txt, Seconds duration, std::int64_t _from, std::int64_t _to) {
    // The label is tested again on each frame, since it can disappear while the sequence is
    // suspended.
    for (Seconds clock = 0s; txt && clock < duration; clock += Clock::frameTime()) {
        const double amount = std::lerp(static_cast<double>(_from), static_cast<double>(_to), clock / duration);
        // Truncated because FormatNumber rounds: counting up, 99.6 would already show 100.
        txt.setText(NumberFormat::FormatNumber(std::trunc(amount)));
        co_await nextFrame();
    }
    // The loop ends before the ratio reaches 1, so the exact target is written here. A duration of
    // zero comes straight to this line.
    txt.setText(FormatNumber(_to));
}

} // namespace zorvat
