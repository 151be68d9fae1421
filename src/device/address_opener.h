#pragma once

#include "engine/scene/component.h"

namespace zorvat {

/// Opens an address outside the app.
class AddressOpener : public Service<AddressOpener> {
public:
    /// Followed by an identifier, it names that app in the store app.
    static constexpr std::string_view storeAppDetails = "market://details?id=";

    /// Addresses come from servers, so only http, https, market and mailto are let through.
    void open(std::string_view address);

private:
    virtual void launch(const std::string& address) = 0;
};

/// Leaves the browser alone, for runs that nobody watches.
class LoggingAddressOpener final : public AddressOpener {
    void launch(const std::string& address) override;
};

} // namespace zorvat
