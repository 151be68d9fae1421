/*
 * Reads values of unknown shape without throwing. The lower functions look up a member, view an
 * array or parse text strictly, and report failure as null, an empty span or an empty optional.
 * The check functions combine them: a value becomes text first and is parsed from that, so 12 and
 * "12" read the same.
 */
#include "hub/readers.h"

#include "engine/core/text.h"

#include <charconv>
#include <cmath>

namespace zorvat {

namespace {

// Succeeds when the whole trimmed text is one number that fits the type: "5x", empty text and an
// overflow give nothing.
template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    std::string digits = trimmed(text);
    // from_chars knows no plus sign, so it is removed. "+-5" keeps its plus and is refused;
    // otherwise it would read as -5.
    if (digits.starts_with('+') && !digits.starts_with("+-"))
        digits.erase(0, 1);
    Number value{};
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, value);
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

} // namespace

const Json& member(const Json& object, std::string_view key) {
    // Static, so that the reference stays valid after the return. A found member is a reference
    // into the object and lives as long as that does.
    static const Json absent;
    const auto found = object.find(key);
    return found == object.end() ? absent : *found;
}

std::span<const Json> itemsOf(const Json& array) {
    // A view into the array, not a copy, so the array must outlive it.
    return array.is_array() ? std::span<const Json>(array.get_ref<const Json::array_t&>()) : std::span<const Json>();
}

std::string textOf(const Json& value) { return value.is_string() ? value.get<std::string>() : toText(value); }

std::vector<std::string> textsOf(const Json& array) {
    std::vector<std::string> texts;
    for (const Json& item : itemsOf(array))
        texts.push_back(textOf(item));
    return texts;
}

std::optional<std::int64_t> parseLong(std::string_view text) { return parseNumber<std::int64_t>(text); }

std::optional<int> parseInt(std::string_view text) { return parseNumber<int>(text); }

std::optional<double> parseDecimal(std::string_view text) {
    const auto value = parseNumber<double>(text);
    // from_chars accepts "inf" and "nan", which are filtered out here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<int> parseDigits(std::string_view text) {
    // Empty text passes this search, as it has no wrong character, but parseInt then refuses it.
    return text.find_first_not_of("0123456789") == std::string_view::npos ? parseInt(text) : std::nullopt;
}

std::string checkSTRINGParseAndGetValue(const Json& object, std::string_view key, std::string_view fallback) {
    return object.contains(key) ? textOf(member(object, key)) : std::string(fallback);
}

std::int64_t checkLONGParseAndGetValue(const Json& object, std::string_view key, std::int64_t fallback) {
    // contains is false for anything that is no object, which then gives the fallback. A present
    // 1.5 or null does not parse as an integer and gives 0.
    return object.contains(key) ? parseLong(textOf(member(object, key))).value_or(0) : fallback;
}

int checkINTParseAndGetValue(const Json& object, std::string_view key, int fallback) {
    return object.contains(key) ? parseInt(textOf(member(object, key))).value_or(0) : fallback;
}

double checkFLOATParseAndGetValue(const Json& object, std::string_view key, double fallback) {
    return object.contains(key) ? parseDecimal(textOf(member(object, key))).value_or(0) : fallback;
}

bool checkBOOLParseAndGetValue(const Json& object, std::string_view key, bool fallback) {
    // Compared with a JSON true, so the number 1 is false as well.
    return object.contains(key) ? member(object, key) == Json(true) : fallback;
}

std::int64_t addClamped(std::int64_t a, std::int64_t b) {
    using Limits = std::numeric_limits<std::int64_t>;
    // The first amount is limited before the addition, so that the sum itself can't overflow. With
    // a at the maximum and b = 5, a is lowered by 5 and the sum is the maximum again; a negative b
    // works the same way at the lower end.
    return b > 0 ? std::min(a, Limits::max() - b) + b : std::max(a, Limits::min() - b) + b;
}

} // namespace zorvat
