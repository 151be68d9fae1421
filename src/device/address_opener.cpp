/*
 * Passes an address on to launch() only if its scheme is on a fixed list; others are logged and
 * dropped, empty ones silently.
 */
#include "device/address_opener.h"

#include "engine/core/log.h"
#include "engine/core/qt_text.h"

#include <QUrl>

#include <algorithm>
#include <array>

namespace zorvat {

namespace {

constexpr std::array<std::string_view, 4> allowedSchemes{"http", "https", "market", "mailto"};

} // namespace

void AddressOpener::open(std::string_view address) {
    if (address.empty())
        return;
    const QUrl url(toQt(address));
    // QUrl gives the scheme in lower case, so "HTTPS" matches too. An address without a scheme is
    // refused.
    if (url.isValid() && std::ranges::count(allowedSchemes, url.scheme().toStdString()) > 0)
        launch(std::string(address));
    else
        Log::warning("Refused to open {}", address);
}

void LoggingAddressOpener::launch(const std::string& address) { Log::info("Open address {}", address); }

} // namespace zorvat
