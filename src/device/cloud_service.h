#pragma once

#include "engine/scene/component.h"

#include <map>
#include <optional>

namespace zorvat {

/// Analytics and push messages. Answers and notices come off the main thread.
class CloudService : public Service<CloudService> {
public:
    using Fields = std::map<std::string, std::string>;

    struct Profile {
        std::string signUpMethod;
        std::string userId;
        Seconds sessionTimeout;
    };

    /// Checks what the service needs, and mends it if it can. `problem` is empty when all is there.
    virtual void prepare(std::function<void(std::string problem)> answer) = 0;
    virtual void startCollecting(const Profile& profile) = 0;
    virtual void logEvent(std::string_view name, const Fields& parameters) = 0;

    /// Empty when the request failed.
    virtual void fetchPushToken(std::function<void(std::optional<std::string>)> answer) = 0;
    virtual void subscribe(std::function<void(std::string)> onToken, std::function<void(Fields)> onMessage) = 0;
};

} // namespace zorvat
