#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorvat {

inline bool contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to);
/// Without the given characters, by default white space, at either end.
std::string trimmed(std::string_view text, std::string_view characters = " \t\r\n\f\v");
/// Empty pieces are kept.
std::vector<std::string> split(std::string_view text, char separator);

} // namespace zorvat
