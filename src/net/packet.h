#pragma once

#include "hub/json.h"

#include <chrono>

// The text frames of Socket.IO over Engine.IO 4, for the default namespace.

namespace zorvat {

struct Packet {
    enum class Type {
        Malformed,
        /// Well formed, but of no concern to this client.
        Ignored,
        /// The Engine.IO handshake.
        Open,
        Ping,
        /// The namespace has accepted the client, so events can flow.
        Connected,
        ConnectError,
        /// The server ends the session or the namespace.
        Disconnect,
        Event,
    };

    Type type = Type::Malformed;
    /// `Open`: how long a living server can stay silent.
    std::chrono::milliseconds patience{};
    /// `Event`: its name.
    std::string name;
    /// `Event`: its first argument, if any. `ConnectError`: the reason.
    Json data;
};

inline constexpr std::string_view pongFrame = "3";
inline constexpr std::string_view connectFrame = "40";
inline constexpr std::string_view disconnectFrame = "41";

/// Never throws, whatever the frame holds.
Packet parsePacket(std::string_view frame);
std::string eventFrame(std::string_view name, const Json& data);

} // namespace zorvat
