#pragma once

#include "engine/engine.h"

namespace zorvat {

/// The one owner of the logins that the game sends by itself: at the start, after a reconnection and after a
/// maintenance window, which all come here. Each link that opens gets one, and each ends where the player can go on.
class AutoLogin : public Service<AutoLogin> {
public:
    /// Logs in with the stored login kind, unless the open link's login has gone out or is under way. While the link
    /// is down nothing is sent: the reconnection asks again once it is back.
    void logIn();
    /// The open link, counted from 1 as links open; 0 while none is. What was asked for over another link sends
    /// nothing.
    int openLink() const;
    /// The login reply has come.
    void loggedIn() { waiting.cancel(); }
    /// The login under way is over without a reply, as when the player signs out.
    void ended();
    /// The login was refused, or went nowhere in the busy overlay's time: the login screen, with the stored kind
    /// kept for the next start.
    void endOnTheLoginScreen();

private:
    void onCreate() override;

    int links = 0;
    /// The link whose login has gone out or is under way.
    int loginLink = 0;
    Task waiting;
};

} // namespace zorvat
