/*
 * Builds request values and hands them to the running client. The filled members tell HttpClient
 * what to send: a file makes a multipart POST, an empty contentType a GET, anything else a plain
 * POST.
 */
#include "net/http.h"

#include <QByteArray>

namespace zorvat {

namespace {

std::string percentEncoded(const std::string& text) {
    return QByteArray::fromStdString(text).toPercentEncoding().toStdString();
}

} // namespace

HttpRequest HttpRequest::get(std::string url) { return {.url = std::move(url)}; }

HttpRequest HttpRequest::getPicture(std::string url) { return {.url = std::move(url), .wantsPicture = true}; }

HttpRequest HttpRequest::postJson(std::string url, const Json& body) {
    return {.url = std::move(url), .contentType = "application/json", .body = toText(body)};
}

HttpRequest HttpRequest::postForm(std::string url, const Fields& fields) {
    std::string body;
    // The fields a=1 and b="x y" give a=1&b=x%20y; encoding each part keeps a "&" or "=" inside a
    // value from splitting it.
    for (const auto& [name, value] : fields)
        body += (body.empty() ? "" : "&") + percentEncoded(name) + '=' + percentEncoded(value);
    return {.url = std::move(url), .contentType = "application/x-www-form-urlencoded", .body = std::move(body)};
}

HttpRequest HttpRequest::postMultipart(std::string url, File file, Fields fields) {
    return {.url = std::move(url),
            .contentType = "multipart/form-data",
            .file = std::move(file),
            .fields = std::move(fields)};
}

Async<HttpResponse> Http::fetch(HttpRequest request) {
    // The request is moved out when sent, hence the mutable lambda, which can send it only once.
    return Async<HttpResponse>([request = std::move(request)](Owner& owner, auto answer) mutable {
        Inst->send(owner, std::move(request), std::move(answer));
    });
}

} // namespace zorvat
