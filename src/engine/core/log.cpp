/*
 * Masks each line before it is echoed, stored and announced, so the kept lines and the listeners
 * get the same masked text. Lines written before a secret was registered stay as they were.
 */
#include "engine/core/log.h"

#include "engine/core/text.h"

#include <array>
#include <cstdio>
#include <set>

namespace zorvat {

namespace {

constexpr std::size_t keptLines = 300;
// Anything shorter is no secret, and masking it would garble ordinary words.
constexpr std::size_t shortestSecret = 6;

std::deque<Log::Line> lines;
std::set<std::string> secrets;
bool echo = true;

} // namespace

void Log::write(Level level, std::string text) {
    for (const std::string& secret : secrets)
        text = replaceAll(std::move(text), secret, "***");

    if (echo) {
        // Indexed by the level's value, so the order must match `Level`.
        constexpr std::array prefixes{"", "warning: ", "error: "};
        std::fprintf(stderr, "%s%s\n", prefixes[static_cast<std::size_t>(level)], text.c_str());
    }
    // Announced from this copy, since a listener that writes or clears the log may drop the stored
    // one.
    const Line line{level, std::move(text)};
    lines.push_back(line);
    if (lines.size() > keptLines)
        lines.pop_front();
    onLine(line);
}

void Log::mask(std::string secret) {
    if (secret.size() >= shortestSecret)
        secrets.insert(std::move(secret));
}

const std::deque<Log::Line>& Log::recent() { return lines; }

void Log::clear() { lines.clear(); }

void Log::setEcho(bool toStandardError) { echo = toStandardError; }

void Log::reset() {
    lines.clear();
    secrets.clear();
}

} // namespace zorvat
