/*
 * Checks the Socket.IO client on two levels: first the parser for single frames, then the whole
 * client against a real `QWebSocketServer`. The fixture plays the server by hand, sending raw
 * frames and keeping what it receives in `frames`, while the client's signals are noted in
 * `events`. A connection opens in a fixed order: the server's "0" frame, the client's "40", the
 * server's "40", and then `opened`. Tests wait for a frame or an event before judging, because the
 * traffic passes through real sockets.
 */
#include "net/socket_io_client.h"

#include "net/packet.h"
#include "support/game_test.h"

#include <QWebSocket>
#include <QWebSocketServer>

namespace zorvat {
namespace {

using testing::ElementsAre;

TEST(Packet, TellsFramesApart) {
    using enum Packet::Type;
    // The first digit is the transport's packet type, and after a 4 the second is the Socket.IO
    // type. Digits before the bracket, as in "4217[", are an acknowledgement id and do not change
    // the event. Only the default namespace counts, whether left out or written as a slash; frames
    // for another are ignored. The last row has matching brackets and is refused for its depth
    // alone.
    const std::pair<std::string, Packet::Type> cases[] = {
        {R"(0{"pingInterval":1,"pingTimeout":2})", Open},
        {R"(0{"pingInterval":-1,"pingTimeout":2})", Malformed},
        {"0", Malformed},
        {"1", Disconnect},
        {"2", Ping},
        {"6", Ignored},
        {R"(40{"sid":"a"})", Connected},
        {"41", Disconnect},
        {"41/admin,", Ignored},
        {R"(42["hb"])", Event},
        {R"(4217["res",{}])", Event},
        {R"(42/,["res",{}])", Event},
        {R"(42/admin,["res",{}])", Ignored},
        {"44oops", ConnectError},
        {"", Malformed},
        {"4", Malformed},
        {"42", Malformed},
        {"42[]", Malformed},
        {"42[7]", Malformed},
        {R"(42{"res":1})", Malformed},
        {R"(42["res",)" + std::string(100'000, '[') + std::string(100'001, ']'), Malformed},
    };
    for (const auto& [frame, type] : cases)
        EXPECT_EQ(parsePacket(frame).type, type) << frame.substr(0, 50);
}

TEST(Packet, HoldsTheServersWaitsToWhatATimerTakes) {
    // The patience is the sum of both waits: 25 s and 20 s make 45 s.
    EXPECT_EQ(parsePacket(R"(0{"pingInterval":25000,"pingTimeout":20000})").patience, 45s);
    // The largest 64-bit number is cut to 24 h before the 1 s is added, since adding first would
    // overflow.
    EXPECT_EQ(parsePacket(R"(0{"pingInterval":9223372036854775807,"pingTimeout":1000})").patience, 24h + 1s);
}

/// The client against a WebSocket server whose frames the test writes by hand.
class SocketIoClientTest : public SceneTest {
protected:
    SocketIoClientTest() {
        EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
        client->setAddress(server.serverUrl().toString().toStdString());
        client->listen(client->opened, [this] { events.push_back("opened"); });
        client->listen(client->failed, [this] { events.push_back("failed"); });
        client->listen(client->closed, [this] { events.push_back("closed"); });
        client->listen(client->received,
                       [this](const std::string& name, const Json& data) { events.push_back(name + toText(data)); });
    }

    // Both lists are emptied so that a test can connect repeatedly and judge each connection
    // alone. `pingMs` serves as interval and time-out at once, so the client's patience is twice
    // that; the long default keeps it from running out in other tests.
    void shakeHands(int pingMs = 60'000) {
        events.clear();
        frames.clear();
        client->connect();
        ASSERT_TRUE(waitFor([this] { return server.hasPendingConnections(); }));
        peer = server.nextPendingConnection();
        // `QWebSocketServer` hands over ownership of the socket, so without a parent it would
        // leak.
        peer->setParent(&server);
        QObject::connect(peer, &QWebSocket::textMessageReceived,
                         [this](const QString& frame) { frames.push_back(frame.toStdString()); });
        peer->sendTextMessage(QString(R"(0{"sid":"a","pingInterval":%1,"pingTimeout":%1})").arg(pingMs));
    }

    void open() {
        shakeHands();
        awaitFrame("40");
        peer->sendTextMessage("40");
        awaitEvent("opened");
    }

    void awaitFrame(std::string_view frame) {
        // A frame that has already arrived satisfies this at once. A failed assertion leaves only
        // this helper, and the calling test runs on.
        ASSERT_TRUE(waitFor([&] { return std::ranges::count(frames, frame); }));
    }
    void awaitEvent(std::string_view event) {
        ASSERT_TRUE(waitFor([&] { return std::ranges::count(events, event); }));
    }

    // Both lists are declared before `server`, so they outlive it and the sockets whose handlers
    // write to them.
    std::vector<std::string> events;
    std::vector<std::string> frames;
    QWebSocketServer server{"", QWebSocketServer::NonSecureMode};
    QWebSocket* peer = nullptr;
    Ref<SocketIoClient> client = create<SocketIoClient>(Stage::layer(Layer::Screens));
};

TEST_F(SocketIoClientTest, DropsEventsUntilTheNamespaceAccepts) {
    shakeHands();
    awaitFrame("40");
    EXPECT_FALSE(client->isOpen());
    expectLogged("was dropped");
    // The client has asked to join but has not been accepted, so the event is discarded and
    // reported as `failed`. It is not queued either: the full list of frames below has no trace of
    // it.
    client->emitEvent("early", Json::object());

    peer->sendTextMessage("40");
    awaitEvent("opened");
    client->emitEvent("req", "{'z': 'é', 'a': 1}"_j);
    // The server's ping must be answered with "3". As frames arrive in order, waiting for that
    // answer also guarantees that the request before it is in.
    peer->sendTextMessage("2");
    awaitFrame("3");
    EXPECT_THAT(frames, ElementsAre("40", R"(42["req",{"z":"é","a":1}])", "3"));
    EXPECT_THAT(events, ElementsAre("failed", "opened"));
}

TEST_F(SocketIoClientTest, ABadFrameEndsThatFrameOnly) {
    open();
    expectLogged("malformed frame");
    peer->sendTextMessage(R"(42["res",{"token":"secret-value)");
    peer->sendBinaryMessage("\xff");
    // This valid event comes last, so once it is delivered, the truncated text and the binary
    // message have both been dealt with and the connection has survived them.
    peer->sendTextMessage(R"(42["res",1])");
    awaitEvent("res1");
    EXPECT_THAT(events, ElementsAre("opened", "res1"));
    EXPECT_FALSE(logged("secret-value"));
}

TEST_F(SocketIoClientTest, EveryEndClosesOnceAndAllowsANewConnection) {
    // The ends are a disconnect from the namespace, a close of the transport, a broken connection,
    // a 9 MiB frame and the client's own close. A short frame beginning with 6 would merely be
    // ignored, so there the size is what ends the connection.
    const std::function<void()> ends[] = {
        [&] { peer->sendTextMessage("41"); },
        [&] { peer->sendTextMessage("1"); },
        [&] { peer->abort(); },
        [&] { peer->sendTextMessage(QString(9 << 20, '6')); },
        [&] { client->close(); },
    };
    for (const auto& end : ends) {
        open();
        end();
        awaitEvent("closed");
        EXPECT_FALSE(client->isOpen());
        // Closing again after the end must not report a second `closed`.
        client->close();
        EXPECT_THAT(events, ElementsAre("opened", "closed"));
    }
    // `frames` holds only the last connection's traffic, so this is the farewell that the client
    // sends when it closes by itself.
    awaitFrame("41");
}

TEST_F(SocketIoClientTest, ACloseWhileConnectingEndsTheAttempt) {
    shakeHands();
    awaitFrame("40");
    client->close();
    ASSERT_TRUE(waitFor([&] { return peer->state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_FALSE(client->isOpen());
    // An attempt that the caller gives up is reported neither as `failed` nor as `closed`, because
    // it never opened.
    EXPECT_THAT(events, testing::IsEmpty());

    open();
    EXPECT_THAT(events, ElementsAre("opened"));
}

TEST_F(SocketIoClientTest, ASilentServerBecomesAClose) {
    // With 500 ms for both waits, the client gives up after about 1 s without a frame.
    shakeHands(/*pingMs=*/500);
    peer->sendTextMessage("40");
    awaitEvent("closed");
    EXPECT_TRUE(logged("the server is silent"));
}

TEST_F(SocketIoClientTest, ARefusalOrAnAbsentServerFails) {
    shakeHands();
    peer->sendTextMessage(R"(44{"message":"full"})");
    awaitEvent("failed");
    EXPECT_TRUE(logged("full"));

    // From here on the test calls `connect` directly, so `events` is not emptied and grows by one
    // with each failure. First nobody listens at the address, then the address has no host; both
    // must end in `failed`, not in silence.
    server.close();
    client->connect();
    ASSERT_TRUE(waitFor([&] { return events.size() == 2; }));
    client->setAddress("ws://:/socket.io/");
    client->connect();
    ASSERT_TRUE(waitFor([&] { return events.size() == 3; }));
    EXPECT_THAT(events, testing::Each("failed"));
}

} // namespace
} // namespace zorvat
