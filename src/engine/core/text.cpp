/*
 * Small helpers that return new strings and leave the caller's text alone.
 */
#include "engine/core/text.h"

namespace zorvat {

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty piece is found everywhere, so the loop would never end.
    if (from.empty())
        return text;
    // Resumes behind the inserted text: "a" to "aa" turns "aa" into "aaaa" and ends.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string trimmed(std::string_view text, std::string_view characters) {
    const auto first = text.find_first_not_of(characters);
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(characters) - first + 1));
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (auto at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    // "a,,b" gives "a", "" and "b"; an empty text gives one empty piece.
    pieces.emplace_back(text);
    return pieces;
}

} // namespace zorvat
