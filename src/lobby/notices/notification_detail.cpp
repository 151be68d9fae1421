/*
 * Reads a news entry from JSON, with fallbacks for message and time, and puts its age into words
 * for the toast.
 */
#include "lobby/notices/notification_detail.h"

#include "hub/helpers.h"
#include "hub/readers.h"

namespace zorvat {

namespace {

constexpr std::string_view timeForm = "yyyy-MM-ddTHH:mm:ss";

/// Only the places of the digits count: the separators and a zone after them are ignored.
std::optional<DateTime> readTime(std::string text) {
    if (text.size() < timeForm.size())
        return std::nullopt;
    // Cuts off fractions and a zone. A space between day and hour then becomes the T that the form
    // has there.
    text.resize(timeForm.size());
    for (std::size_t place = 0; place < text.size(); ++place) {
        if (std::string_view("-T:").find(timeForm[place]) != std::string_view::npos)
            text[place] = timeForm[place];
    }
    return parseDate(text);
}

} // namespace

NotificationDetail::NotificationDetail(const Json& entry)
    : pp(checkSTRINGParseAndGetValue(entry, "pp")),
      message(checkSTRINGParseAndGetValue(entry, "message", "empty")),
      time(readTime(checkSTRINGParseAndGetValue(entry, "time")).value_or(Clock::date())) {}

std::string describeAge(std::chrono::seconds age) {
    // A time ahead of this clock gives a negative age, which counts as zero. 93784 s lose a whole
    // day and give "2 Hour 3 Minute 4 Second Ago".
    const std::chrono::hh_mm_ss parts(std::max(age, 0s) % std::chrono::days(1));
    std::string text;
    if (parts.hours() > 0h)
        text += fmt::format("{} Hour ", parts.hours().count());
    if (parts.minutes() > 0min)
        text += fmt::format("{} Minute ", parts.minutes().count());
    // An age of zero still needs a text, "0 Second Ago".
    if (parts.seconds() > 0s || text.empty())
        text += fmt::format("{} Second Ago", parts.seconds().count());
    return text;
}

} // namespace zorvat
