#pragma once

#include "device/social_network.h"
#include "hub/json.h"

namespace zorvat {

/// Sign-in, invitations, sharing and app events of the social network.
class FacebookLoginManager : public Service<FacebookLoginManager> {
public:
    /// Ends in the login request, or on the login screen when the player cancels.
    void FacebookLoginCall();
    static void FacebookLogOut();
    /// Lets the player invite friends to the game.
    void GetUserFriend();
    void Share();
    void CheckUserLikes();
    static void sendCustomEvent(std::string_view eventName, const SocialNetwork::Parameters& parameters = {});
    /// Adds the entries of a friends answer to `Friends`.
    void onFriends(const SocialNetwork::Reply& reply);

    std::vector<Json> Friends;

private:
    void onCreate() override;

    void onInitialized();
    void onLoginAnswer(int link);
    void queryProfile(int link);

    const std::vector<std::string> perms{"public_profile", "email"};
};

} // namespace zorvat
