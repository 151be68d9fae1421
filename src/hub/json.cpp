#include "hub/json.h"

namespace zorvat {

namespace {

// Copying and printing a value recurse, so outside text must not choose the depth of the stack.
constexpr int deepestNesting = 64;

bool nestedTooDeeply(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && depth <= deepestNesting; ++i) {
        const char character = text[i];
        if (character == '\\')
            ++i;
        else if (character == '"')
            inString = !inString;
        else if (!inString && (character == '[' || character == '{'))
            ++depth;
        else if (!inString && (character == ']' || character == '}'))
            --depth;
    }
    return depth > deepestNesting;
}

} // namespace

std::optional<Json> parseJson(std::string_view text) {
    if (nestedTooDeeply(text))
        return std::nullopt;
    Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded())
        return std::nullopt;
    return std::make_optional(std::move(value));
}

std::string toText(const Json& value, int indent) {
    return value.dump(indent, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

} // namespace zorvat
