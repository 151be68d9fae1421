#pragma once

#include "hub/gs.h"
#include "support/recording_network.h"
#include "support/screen_test.h"

namespace zorvat {

/// JSON written as text. Single quotes stand for double ones: `"{'si': 2}"_j`.
Json operator""_j(const char* text, std::size_t size);

/// The whole game with its real templates, on a recording link and a recording HTTP client.
/// A test begins with `launch`, `connect` or `logIn`, each of which does the ones before it if needed.
class GameTest : public ScreenTest {
protected:
    GameTest();

    /// The first frame has run, every screen stands, and the configuration has been asked for.
    void launch();
    /// `config` is applied and the link is open; without a stored login, the login screen shows.
    void connect();
    /// The login reply, with these changes to a plain player "me", has been handled and the screen is at rest.
    void logIn(const Json& changes = Json::object());

    /// A server message that is no error. `data` nests in it as it would on the wire.
    void receive(std::string_view event, const Json& data = Json::object(), std::string_view message = {});
    void receiveError(std::string_view event, std::string_view message);
    void receiveMessage(const Json& message);

    /// The data of every request with this name so far. Comparing JSON compares key order too.
    std::vector<Json> sent(std::string_view event) const;
    /// Null when there was none.
    Json lastSent(std::string_view event) const;
    std::vector<std::string> sentNames() const;
    void forgetSent() { link->emitted.clear(); }

    static GS& gs() { return *GS::Inst; }

    // To be changed before the launch.
    Deployment deployment;
    Json config;

    Ref<RecordingLink> link;
    Ref<RecordingHttp> http;
    /// The names of the clips played so far.
    std::vector<std::string> sounds;

private:
    Owner listener_;
};

} // namespace zorvat
