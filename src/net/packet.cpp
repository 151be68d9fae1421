/*
 * Turns Socket.IO text frames into `Packet` values and builds the frames of outgoing events.
 * `parsePacket` strips the Engine.IO code and hands the rest to `parseOpen` or `parseMessage`; the
 * latter strips the Socket.IO code and passes events to `parseEvent`. An unknown code or an
 * unusable open or event body comes back as a default `Packet`, whose type is `Malformed`.
 */
#include "net/packet.h"

#include "hub/readers.h"

#include <algorithm>

namespace zorvat {

namespace {

using Type = Packet::Type;

/// Keeps the sum of two waits within what a timer takes.
constexpr std::chrono::milliseconds longestWait = std::chrono::hours(24);

/// Removes the first character; zero when there is none.
char takeCode(std::string_view& text) {
    if (text.empty())
        return '\0';
    const char code = text.front();
    text.remove_prefix(1);
    return code;
}

Packet parseOpen(std::string_view body) {
    const Json handshake = parseJson(body).value_or(Json());
    const std::chrono::milliseconds interval(checkLONGParseAndGetValue(handshake, "pingInterval"));
    const std::chrono::milliseconds timeout(checkLONGParseAndGetValue(handshake, "pingTimeout"));
    if (interval.count() <= 0 || timeout.count() <= 0)
        return {};
    // Each wait is capped before the sum, so two huge values give 48 hours instead of an overflow;
    // 25000 and 20000 give 45 seconds.
    return {.type = Type::Open, .patience = std::min(interval, longestWait) + std::min(timeout, longestWait)};
}

Packet parseEvent(std::string_view body) {
    // Skips an optional acknowledgement id: `12["res",{}]` gives 2. For a body of digits only,
    // `min` turns `npos` into the length, since `substr` would throw on `npos`.
    const std::size_t acknowledgementId = std::min(body.find_first_not_of("0123456789"), body.size());
    Json items = parseJson(body.substr(acknowledgementId)).value_or(Json());
    if (!items.is_array() || items.empty() || !items[0].is_string())
        return {};
    return {.type = Type::Event, .name = textOf(items[0]), .data = items.size() > 1 ? std::move(items[1]) : Json()};
}

Packet parseMessage(std::string_view body) {
    const char code = takeCode(body);
    // An explicit default namespace is dropped. Any other one, as in `1/chat,`, is ignored
    // whatever the code, so its end does not end this session.
    if (body.starts_with("/,"))
        body.remove_prefix(2);
    else if (body.starts_with('/'))
        return {.type = Type::Ignored};

    switch (code) {
    case '0':
        return {.type = Type::Connected};
    case '1':
        return {.type = Type::Disconnect};
    case '2':
        return parseEvent(body);
    case '3':
        return {.type = Type::Ignored}; // an acknowledgement
    case '4':
        return {.type = Type::ConnectError, .data = parseJson(body).value_or(Json())};
    default:
        return {};
    }
}

} // namespace

Packet parsePacket(std::string_view frame) {
    switch (takeCode(frame)) {
    case '0':
        return parseOpen(frame);
    case '1':
        return {.type = Type::Disconnect};
    case '2':
        return {.type = Type::Ping};
    case '4':
        return parseMessage(frame);
    case '3': // pong
    case '5': // upgrade
    case '6':
        return {.type = Type::Ignored};
    default:
        return {};
    }
}

std::string eventFrame(std::string_view name, const Json& data) { return "42" + toText(Json::array({name, data})); }

} // namespace zorvat
