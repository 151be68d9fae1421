#pragma once

#include "device/cloud_service.h"
#include "hub/json.h"

namespace zorvat {

/// Analytics events and push messages.
class FirebaseManager : public Service<FirebaseManager> {
public:
    /// The newest push token, which is stored for later runs; "empty_token" before there is one.
    std::string firebaseTokenId() const;
    void SendFirebaseTokenToServer() const;
    /// Dropped unless the server is the live one, the device is online and analytics is up.
    void CustomeEvents(std::string_view ename, const Json& obj) const;
    void InitializeFirebase();

private:
    void onStart() override;

    void onPrepared(const std::string& problem);
    void onTokenFetched(const std::optional<std::string>& token) const;

    bool firebaseInitialized = false;
    std::string firebase_token;
};

} // namespace zorvat
