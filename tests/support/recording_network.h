#pragma once

#include "net/http.h"
#include "net/link.h"

namespace zorvat {

/// A link that keeps what is emitted, and opens and drops when the test says so. A `connect` succeeds or fails
/// on the next frame, or after `handshake`, unless a `close` stops it first.
class RecordingLink : public Link {
public:
    struct Emitted {
        std::string name;
        Json data;

        friend void PrintTo(const Emitted& event, std::ostream* out) { *out << event.name << toText(event.data); }
    };

    void setAddress(std::string value) override { address = std::move(value); }
    void connect() override;
    void close() override;
    bool isOpen() const override { return open; }
    void emitEvent(std::string_view name, const Json& data) override;
    bool connecting() const { return attempt_.running(); }

    /// Whether a `connect` succeeds, on the next frame.
    bool serverUp = true;
    /// How long an attempt takes; none is a frame.
    Seconds handshake = 0s;
    bool open = false;
    int connects = 0;
    std::string address;
    std::vector<Emitted> emitted;
    /// What was emitted while the link was down, and so never reached the server.
    std::vector<Emitted> dropped;

private:
    Task attempt_;
};

/// An HTTP client that keeps every request until the test answers it.
class RecordingHttp : public Http {
public:
    void send(Owner& owner, HttpRequest request, std::function<void(HttpResponse)> done) override;

    /// Every request so far whose address contains this text.
    std::vector<HttpRequest> requestsTo(std::string_view address) const;
    /// Answers the oldest open request whose address contains this text; fails the test without one.
    void answer(std::string_view address, HttpResponse response);

private:
    struct Exchange {
        HttpRequest request;
        Task open;
        std::function<void(HttpResponse)> done;
    };

    std::vector<Exchange> exchanges_;
};

} // namespace zorvat
