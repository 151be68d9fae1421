#pragma once

#include "hub/json.h"

#include <cstdint>
#include <span>
#include <vector>

// Everything from a server is read through these. They never throw, whatever the value's type.

namespace zorvat {

/// The member with this key; null when it is absent or `object` is no object.
const Json& member(const Json& object, std::string_view key);
/// The items of an array; none for any other value.
std::span<const Json> itemsOf(const Json& array);
/// A string's contents, or any other value's JSON text.
std::string textOf(const Json& value);
std::vector<std::string> textsOf(const Json& array);

/// White space around it and a sign are allowed, and nothing else.
std::optional<std::int64_t> parseLong(std::string_view text);
std::optional<int> parseInt(std::string_view text);
/// Finite numbers only.
std::optional<double> parseDecimal(std::string_view text);
/// Digits only.
std::optional<int> parseDigits(std::string_view text);

// An absent key gives the fallback. A present one that does not read gives 0 or false, not the fallback.
std::string checkSTRINGParseAndGetValue(const Json& object, std::string_view key, std::string_view fallback = {});
std::int64_t checkLONGParseAndGetValue(const Json& object, std::string_view key, std::int64_t fallback = 0);
int checkINTParseAndGetValue(const Json& object, std::string_view key, int fallback = 0);
double checkFLOATParseAndGetValue(const Json& object, std::string_view key, double fallback = 0);
/// A quoted "true" is false.
bool checkBOOLParseAndGetValue(const Json& object, std::string_view key, bool fallback = false);

/// The entry at an index that came from outside; null when there is none.
template <class List>
auto* entryAt(List& list, std::int64_t index) {
    return index >= 0 && index < std::ssize(list) ? &list[static_cast<std::size_t>(index)] : nullptr;
}

/// The sum of two amounts from outside, held to what fits.
std::int64_t addClamped(std::int64_t a, std::int64_t b);

} // namespace zorvat
