#pragma once

#include "engine/engine.h"
#include "hub/json.h"

namespace zorvat {

/// The client's one link to the game server: configuration, connection, heartbeat and reconnection.
class SocketHandler : public Service<SocketHandler> {
public:
    const std::string& getBaseUrl() const;
    bool isSocketConnected() const;
    void SendData(const Json& envelope);
    void Close();

    bool isEncrypt = false;
};

} // namespace zorvat
