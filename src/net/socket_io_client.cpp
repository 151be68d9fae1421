/*
 * Carries Socket.IO over a `QWebSocket`. After `connect`, the server's Open frame is answered with
 * the connect frame, and only a Connected frame sets `open_` and raises `opened`. One watchdog
 * limits first the handshake and then the server's silence. Losses go through `lose`, which raises
 * `closed` or `failed`; both `lose` and `close` let go of the socket through `release`.
 */
#include "net/socket_io_client.h"

#include "engine/core/log.h"
#include "engine/core/qt_text.h"
#include "net/packet.h"

#include <QWebSocket>

namespace zorvat {

namespace {

constexpr std::chrono::milliseconds handshakeTimeout = 10s;
constexpr quint64 largestMessage = 8 << 20;

std::string causeOfEnd(const QWebSocket& socket) {
    // A normal code tells nothing of the cause, so the socket's own error text stands in.
    if (socket.closeCode() != QWebSocketProtocol::CloseCodeNormal)
        return fmt::format("closed with code {}", static_cast<int>(socket.closeCode()));
    return socket.errorString().toStdString();
}

} // namespace

void SocketIoClient::onCreate() {
    watchdog_.setSingleShot(true);
    watchdog_.callOnTimeout([this] { lose("the server is silent"); });
}

void SocketIoClient::connect() {
    if (socket_)
        return;
    socket_ = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, &socketParent_);
    socket_->setMaxAllowedIncomingFrameSize(largestMessage);
    socket_->setMaxAllowedIncomingMessageSize(largestMessage);

    // A broken connection can raise both `error` and `disconnected`. The first one runs `release`,
    // which cuts these connections, so the second cannot arrive with `socket_` already null.
    const auto onEnd = [this] { lose(causeOfEnd(*socket_)); };
    QObject::connect(socket_, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), &socketParent_, onEnd);
    QObject::connect(socket_, &QWebSocket::disconnected, &socketParent_, onEnd);
    QObject::connect(socket_, &QWebSocket::textMessageReceived, &socketParent_,
                     [this](const QString& frame) { handleFrame(frame.toStdString()); });

    watchdog_.start(handshakeTimeout);
    socket_->open(QUrl(toQt(address_)));
}

void SocketIoClient::close() {
    // Both are read first, since `release` clears them. It also cuts the signals, so `closed` is
    // raised by hand below; the socket itself lives until its deferred deletion.
    QWebSocket* const leaving = socket_;
    const bool wasOpen = open_;
    release();
    if (!leaving)
        return;
    if (!wasOpen) {
        // An attempt ends at once, so that the server never takes it for a link.
        leaving->abort();
        return;
    }
    leaving->sendTextMessage(toQt(disconnectFrame));
    leaving->close();
    closed();
}

void SocketIoClient::emitEvent(std::string_view name, const Json& data) {
    if (open_) {
        send(eventFrame(name, data));
        return;
    }
    Log::error("[SocketIO] \"{}\" was dropped: the link is down", name);
    // Reported like a failed attempt, so that a send on a dead link also leads `SocketHandler` to
    // reconnect.
    failed();
}

void SocketIoClient::handleFrame(const std::string& frame) {
    const Packet packet = parsePacket(frame);
    // Any frame, even a malformed one, shows a living server and restarts the current wait. This
    // comes before the switch, because a case there may lose the link and must leave the timer
    // stopped.
    if (open_)
        watchdog_.start();

    switch (packet.type) {
    case Packet::Type::Open:
        watchdog_.start(packet.patience);
        send(connectFrame);
        break;
    case Packet::Type::Ping:
        send(pongFrame);
        break;
    case Packet::Type::Connected:
        // A repeated Connected frame does not raise `opened` again.
        if (!std::exchange(open_, true))
            opened();
        break;
    case Packet::Type::ConnectError:
        lose("refused with " + toText(packet.data));
        break;
    case Packet::Type::Disconnect:
        lose("the server ended the session");
        break;
    case Packet::Type::Event:
        received(packet.name, packet.data);
        break;
    case Packet::Type::Malformed:
        // Its text is left out, since it may hold a token.
        Log::error("[SocketIO] Skipped a malformed frame of {} bytes", frame.size());
        break;
    case Packet::Type::Ignored:
        break;
    }
}

void SocketIoClient::send(std::string_view frame) {
    if (!socket_)
        return;
    socket_->sendTextMessage(toQt(frame));
    // Out now, not after whatever the sender does next, such as the motion of a thrown card and its frame.
    socket_->flush();
}

void SocketIoClient::lose(std::string_view reason) {
    Log::warning("[SocketIO] {}: {}", open_ ? "Connection lost" : "Cannot connect", reason);
    // Chosen before `release` clears `open_`, and raised after it, so a listener can call
    // `connect` at once.
    const Event<>& outcome = open_ ? closed : failed;
    release();
    outcome();
}

void SocketIoClient::release() {
    if (!socket_)
        return;
    watchdog_.stop();
    socket_->disconnect(&socketParent_);
    open_ = false;
    // Later, since this may be running inside one of its signals.
    std::exchange(socket_, nullptr)->deleteLater();
}

} // namespace zorvat
