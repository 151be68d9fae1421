#pragma once

#include "engine/scene/component.h"

namespace zorvat {

/// The social network. Its answers may come on any thread.
class SocialNetwork : public Service<SocialNetwork> {
public:
    struct Reply {
        std::string text{};
        std::string error{};
        bool cancelled = false;

        bool succeeded() const { return !cancelled && error.empty() && !text.empty(); }
    };

    struct SharedLink {
        std::string address;
        std::string title;
        std::string description;
    };

    using Answer = std::function<void(Reply)>;
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    virtual bool isInitialized() const = 0;
    /// `covered` tells when a screen of the network takes the game's place, and when it gives it back.
    virtual void initialize(std::string_view appId, std::function<void()> done, std::function<void(bool)> covered) = 0;
    virtual void reportActivation() = 0;
    /// The address that opened the app; empty for none.
    virtual void openingLink(std::function<void(std::string)> answer) = 0;

    virtual bool isLoggedIn() const = 0;
    virtual void logIn(const std::vector<std::string>& readPermissions, std::function<void()> done) = 0;
    virtual void logOut() = 0;

    /// A GET on the network's graph.
    virtual void query(std::string_view path, Answer answer) = 0;
    virtual void inviteFriends(std::string_view message, Answer answer) = 0;
    virtual void share(const SharedLink& link, Answer answer) = 0;
    virtual void logEvent(std::string_view name, const Parameters& parameters) = 0;
};

} // namespace zorvat
