#pragma once

#include "device/google_accounts.h"

#include <deque>

namespace zorvat {

/// Signs in with a Google account. The caller shows the busy overlay.
class GoogleLoginManager : public Service<GoogleLoginManager> {
public:
    void OnSignIn() { signIn("Calling SignIn", {}); }
    void OnSignInSilently() { signIn("Calling SignIn Silently", {.silent = true}); }
    void OnGamesSignIn() { signIn("Calling Games SignIn", {.wantsIdToken = false, .forGames = true}); }
    /// Does nothing unless the player signed in during this run.
    void OnSignOut();
    void OnDisconnect();
    void AddStatusText(std::string text);

private:
    void signIn(std::string status, GoogleAccounts::Request configuration);
    void OnAuthenticationFinished(const GoogleAccounts::Result& result);
    void welcome(const GoogleAccounts::Result& account);

    bool signInGoogle = false;
    std::deque<std::string> messages;
};

} // namespace zorvat
