#pragma once

#include "engine/scene/component.h"

namespace zorvat {

/// Signs the player in with a Google account. It answers off the main thread.
class GoogleAccounts : public Service<GoogleAccounts> {
public:
    struct Request {
        std::string webClientId{};
        bool wantsEmail = true;
        bool wantsIdToken = true;
        bool forGames = false;
        /// Without asking the player.
        bool silent = false;
    };

    struct Result {
        enum class Outcome { SignedIn, Cancelled, Failed };

        Outcome outcome = Outcome::Cancelled;
        std::string userId{};
        std::string name{};
        std::string email{};
        /// Empty when the account has none.
        std::string pictureUrl{};
        /// The service's name for a failure; empty for one that it did not expect.
        std::string errorCode{};
        std::string errorText{};
    };

    virtual void signIn(const Request& request, std::function<void(Result)> answer) = 0;
    virtual void signOut() = 0;
    /// Also takes back the game's access to the account.
    virtual void disconnect() = 0;
};

} // namespace zorvat
