#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace zorvat {

/// Keeps keys in the order they were added, which shows on the wire.
using Json = nlohmann::ordered_json;

/// Empty when the text is malformed or nested more than 64 deep.
std::optional<Json> parseJson(std::string_view text);

/// On one line unless `indent` is given. Bytes that are not UTF-8 become U+FFFD.
std::string toText(const Json& value, int indent = -1);

} // namespace zorvat
