/*
 * Replaces the network with lists a test can read and connections it controls. The link decides on
 * opening by its public fields; the HTTP client holds each request until `answer` picks it.
 */
#include "support/recording_network.h"

#include "engine/core/text.h"

#include <gtest/gtest.h>

namespace zorvat {

void RecordingLink::connect() {
    // As the real one, which lets an attempt under way go on.
    if (connecting())
        return;
    ++connects;
    // `serverUp` is read when the attempt ends, so a test may still change it during the
    // handshake.
    attempt_ = after(handshake, [this] {
        open = serverUp;
        open ? opened() : failed();
    });
}

void RecordingLink::close() {
    // Cancelled first, so that a stopped attempt cannot open the link later. `open` is already
    // false when `closed` runs, and a second `close` signals nothing.
    attempt_.cancel();
    if (std::exchange(open, false))
        closed();
}

void RecordingLink::emitEvent(std::string_view name, const Json& data) {
    if (open) {
        emitted.push_back({std::string(name), data});
    } else {
        dropped.push_back({std::string(name), data});
        failed();
    }
}

void RecordingHttp::send(Owner& owner, HttpRequest request, std::function<void(HttpResponse)> done) {
    // The job ties the exchange to its owner; once it no longer runs, `answer` passes the exchange
    // over.
    exchanges_.push_back({std::move(request), owner.adopt(std::make_shared<Job>()), std::move(done)});
}

std::vector<HttpRequest> RecordingHttp::requestsTo(std::string_view address) const {
    std::vector<HttpRequest> requests;
    for (const Exchange& exchange : exchanges_) {
        if (contains(exchange.request.url, address))
            requests.push_back(exchange.request);
    }
    return requests;
}

void RecordingHttp::answer(std::string_view address, HttpResponse response) {
    const auto exchange = std::ranges::find_if(exchanges_, [&](const Exchange& candidate) {
        return candidate.open.running() && contains(candidate.request.url, address);
    });
    ASSERT_NE(exchange, exchanges_.end()) << "No open request to " << address;
    // Closed before the callback runs, so an exchange is answered once. The callback is moved out
    // because it may send again, and growing `exchanges_` would invalidate `exchange`.
    exchange->open.cancel();
    contain([&, done = std::move(exchange->done)] { done(std::move(response)); });
}

} // namespace zorvat
