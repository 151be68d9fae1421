#pragma once

#include "engine/scene/component.h"

namespace zorvat {

/// Asks the player's consent to ads where the law wants it. It answers on the main thread.
class AdConsent : public Service<AdConsent> {
public:
    /// `Obtained` means that the player has answered, whichever way.
    enum class Status { Unknown, NotRequired, Required, Obtained };

    struct Request {
        bool underAge = false;
        std::vector<std::string> testDevices;
    };

    /// `error` is empty on success.
    using Done = std::function<void(const std::string& error)>;

    /// Kept between runs.
    virtual Status status() const = 0;
    virtual void refresh(const Request& request, Done done) = 0;
    virtual bool hasForm() const = 0;
    virtual void loadForm(Done done) = 0;
    /// Shows the form that was loaded last.
    virtual void showForm(Done dismissed) = 0;
};

} // namespace zorvat
