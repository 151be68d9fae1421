#pragma once

#include "engine/engine.h"
#include "hub/json.h"

namespace zorvat {

struct Config;

/// The client's one link to the game server: configuration, connection, heartbeat and reconnection.
class SocketHandler : public Service<SocketHandler> {
public:
    const std::string& getBaseUrl() const;
    bool isSocketConnected() const;
    /// Connected, with neither a reconnection nor a re-login under way.
    bool isLinkUsable() const;
    void Connect();
    void SendData(const Json& envelope);
    /// Closes the link, or stops it connecting.
    void Close();
    /// Connects now if maintenance kept the link from ever opening.
    void maintenanceEnded();

    /// The deployment's choice until the configuration has arrived, then the server's.
    bool isEncrypt = false;
    /// Heartbeats in a row without a reply, from 0 to 3. A dead peer is the transport's business.
    int pingMissCounter = 0;

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onQuit() override { Close(); }

    Sequence waitForNetwork();
    Sequence ChooseServer();
    Json decode(const std::string& text) const;
    void DataSplit(const Json& document);
    void openLink(const Config& config);
    Sequence Load(std::string url);
    void Init();
    Sequence CheckPingPong();
    Sequence ReInitSocket();
    void ReLogin();

    void TestOpen() const;
    void TestError() const;
    void TestClose() const;
    void TestResponse(const Json& payload) const;
    void TestPong() { isPongReceived = true; }
    void debugLog(std::string_view marker) const;
    void debugLog(std::string_view marker, const Json& value, int indent = -1) const;

    bool isDebugLog = false;
    bool isPongReceived = false;
    bool linkAwaitsMaintenance = false;
    Task reconnection;
};

} // namespace zorvat
