#pragma once

#include "net/link.h"

#include <QTimer>

class QWebSocket;

namespace zorvat {

/// Socket.IO over a WebSocket. It never reconnects by itself, and its time-outs run on the machine's clock,
/// not the game's.
class SocketIoClient : public Link {
public:
    void setAddress(std::string address) override { address_ = std::move(address); }
    /// Does nothing while an earlier attempt is still under way.
    void connect() override;
    void close() override;
    bool isOpen() const override { return open_; }
    void emitEvent(std::string_view name, const Json& data) override;

private:
    void onCreate() override;
    void onDestroy() override { release(); }

    void handleFrame(const std::string& frame);
    void send(std::string_view frame);
    void lose(std::string_view reason);
    void release();

    std::string address_;
    /// Runs out when the handshake takes too long or the server falls silent.
    QTimer watchdog_;
    /// A new one for each attempt, so that nothing of an old connection reaches the next.
    QWebSocket* socket_ = nullptr;
    QObject socketParent_;
    bool open_ = false;
};

} // namespace zorvat
