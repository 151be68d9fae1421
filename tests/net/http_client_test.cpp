/*
 * Runs the HTTP client against a real `QTcpServer` on the local host, which records the request it
 * hears and answers with prepared text. `exchange` carries most tests: it queues the replies,
 * sends one request and waits for the response, after which the test inspects both the response
 * and `heard`. The last test sends by itself, because it needs a request that stays unanswered.
 */
#include "net/http_client.h"

#include "support/game_test.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace zorvat {
namespace {

using namespace std::string_literals;
using testing::ContainsRegex;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// `status` is inserted unchanged before a line break, so it can also carry further header lines,
// as the redirects below do.
std::string reply(std::string_view body, std::string_view status = "200 OK") {
    return fmt::format("HTTP/1.1 {}\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
}

/// The client against a server that answers each connection with the next of `replies`.
class HttpClientTest : public SceneTest {
protected:
    HttpClientTest() {
        // No port is given, so the system picks a free one. The address can therefore be built
        // only after `listen`.
        EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
        url = fmt::format("http://127.0.0.1:{}/path", server.serverPort());
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            // Clearing at each new connection leaves only the last request in `heard`, for example
            // the one that follows a redirect.
            heard.clear();
            peer = server.nextPendingConnection();
            QObject::connect(peer, &QTcpSocket::readyRead, [this, socket = peer] { hear(*socket); });
        });
        create<HttpClient>(Stage::layer(Layer::Screens));
    }

    // A request may arrive in several pieces, so this gathers them and answers only once the
    // headers and the announced body are complete. When `replies` is empty it stays silent and
    // leaves the connection open.
    void hear(QTcpSocket& socket) {
        heard += socket.readAll().toStdString();
        const std::size_t body = heard.find("\r\n\r\n");
        const std::size_t length = heard.find("Content-Length: ");
        // The name, colon and space take 16 characters. A request without this header, such as a
        // GET, counts as having no body and is complete at the blank line.
        const std::size_t expected = length == heard.npos ? 0 : std::stoul(heard.substr(length + 16));
        if (body == heard.npos || heard.size() < body + 4 + expected || replies.empty())
            return;
        socket.write(QByteArray::fromStdString(replies.front()));
        replies.pop_front();
    }

    // The callback must not run inside `send`, which the first expectation checks. If no answer
    // comes in time, the test fails and an empty response is returned.
    HttpResponse exchange(HttpRequest request, std::deque<std::string> answers = {reply("fine")}) {
        replies = std::move(answers);
        Owner owner;
        std::optional<HttpResponse> response;
        Http::Inst->send(owner, std::move(request), [&](HttpResponse value) { response = std::move(value); });
        EXPECT_FALSE(response) << "Answered before `send` returned";
        stepFrame();
        EXPECT_TRUE(waitFor([&] { return response.has_value(); }));
        return response.value_or(HttpResponse());
    }

    std::string url;
    std::string heard;
    // Declared before `server`, as `heard` is, so that both outlive the server and the sockets
    // whose handlers use them.
    std::deque<std::string> replies;
    QTcpServer server;
    QTcpSocket* peer = nullptr;
};

TEST_F(HttpClientTest, SendsEachKindOfRequest) {
    const HttpResponse response = exchange(HttpRequest::get(url));
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.body, "fine");
    EXPECT_THAT(heard, StartsWith("GET /path "));

    exchange(HttpRequest::postJson(url, "{'z': 1, 'a': 'é'}"_j));
    EXPECT_THAT(heard, AllOf(StartsWith("POST "), HasSubstr("application/json"), EndsWith(R"({"z":1,"a":"é"})")));

    // The plus sign must be escaped, as form decoding would read it as a space. A space becomes
    // %20, the accented letter its two UTF-8 bytes, and an empty value keeps its name and equals
    // sign.
    exchange(HttpRequest::postForm(url, {{"a", "1+1 &é"}, {"b", ""}}));
    EXPECT_THAT(heard, AllOf(HasSubstr("x-www-form-urlencoded"), EndsWith("\r\na=1%2B1%20%26%C3%A9&b=")));

    // The explicit length keeps the zero byte, at which a plain literal would end. The file's
    // bytes must arrive whole.
    const std::string bytes("P\0G", 3);
    // Unescaped, the quote and line break in this file name would end the quoted value and start a
    // new header line.
    exchange(HttpRequest::postMultipart(url, {"file", "a\"\r\n.png", "image/png", bytes}, {{"userId", "7"}}));
    EXPECT_THAT(
        heard,
        AllOf(ContainsRegex("multipart/form-data; boundary=\"[0-9A-Za-z]{40}\"\r\n"),
              HasSubstr(R"(name="file"; filename="a%22%0D%0A.png")"), HasSubstr("image/png"),
              HasSubstr("\r\n\r\n" + bytes + "\r\n"),
              HasSubstr("text/plain; charset=utf-8\r\nContent-disposition: form-data; name=\"userId\"\r\n\r\n7\r\n")));
}

TEST_F(HttpClientTest, DecodesAPicture) {
    const std::string png = Sprite::named("icon").scaled(12, 8).png();
    EXPECT_THAT(exchange(HttpRequest::getPicture(url), {reply(png)}).picture.size(), IsNear(Vec2{12, 8}));
    // The default reply succeeds with the text "fine", so the error here comes from decoding and
    // not from the status.
    EXPECT_THAT(exchange(HttpRequest::getPicture(url)).error, HasSubstr("no picture"));
}

TEST_F(HttpClientTest, ReportsFailures) {
    EXPECT_THAT(exchange(HttpRequest::get(url), {reply("", "404 Not Found")}).error, HasSubstr("404"));
    EXPECT_THAT(exchange(HttpRequest::get(url), {reply(std::string(17 << 20, 'x'))}).error, HasSubstr("too large"));
    server.close();
    EXPECT_THAT(exchange(HttpRequest::get(url)).error, HasSubstr("refused"));
}

TEST_F(HttpClientTest, StaysOnHttp) {
    const auto redirect = [](const std::string& to) { return reply("", "302 Found\r\nLocation: " + to); };
    EXPECT_EQ(exchange(HttpRequest::get(url), {redirect("/moved"), reply("there")}).body, "there");

    // The file really exists, so an empty body below means that it was not read, and not that it
    // was absent.
    const auto file = Files::data() / "private.txt";
    Files::write(file, "private");
    for (const std::string& address : {"file://" + file.string(), "qrc:/Zorvat/qmldir"s, "data:,private"s}) {
        // Each address is tried directly and as the target of a redirect, since a check on the
        // first address alone would miss the second way.
        for (const HttpResponse& response :
             {exchange(HttpRequest::get(address)), exchange(HttpRequest::get(url), {redirect(address)})}) {
            EXPECT_FALSE(response.ok()) << address;
            EXPECT_EQ(response.body, "") << address;
        }
    }
}

TEST_F(HttpClientTest, ARequestEndsWithItsOwner) {
    Owner owner;
    Http::Inst->send(owner, HttpRequest::get(url), [](const HttpResponse&) { ADD_FAILURE() << "Answered"; });
    stepFrame();
    // Waiting until the server has heard something makes sure that the request is under way when
    // it is cancelled.
    ASSERT_TRUE(waitFor([&] { return !heard.empty(); }));
    owner.cancelAll();
    EXPECT_TRUE(waitFor([&] { return peer->state() == QAbstractSocket::UnconnectedState; }));
}

} // namespace
} // namespace zorvat
