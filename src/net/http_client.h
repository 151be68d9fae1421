#pragma once

#include "net/http.h"

#include <QNetworkAccessManager>

namespace zorvat {

/// HTTP over Qt Network: certificates validated, bodies bounded, stalled transfers given up.
class HttpClient : public Http {
public:
    void send(Owner& owner, HttpRequest request, std::function<void(HttpResponse)> done) override;

private:
    class Transfer;

    void onStart() override;
    void beginWaiting();

    /// Made after the first frame, which it would otherwise delay. Until then requests wait.
    std::optional<QNetworkAccessManager> manager_;
    std::vector<std::weak_ptr<Transfer>> waiting_;
};

} // namespace zorvat
