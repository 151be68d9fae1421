#pragma once

#include "engine/core/sequence.h"
#include "engine/media/sprite.h"
#include "engine/scene/component.h"
#include "hub/json.h"

namespace zorvat {

struct HttpRequest {
    using Fields = std::vector<std::pair<std::string, std::string>>;

    struct File {
        std::string field;
        std::string name;
        std::string contentType;
        std::string bytes;
    };

    static HttpRequest get(std::string url);
    /// A GET whose body is decoded, off the main thread, into the response's `picture`.
    static HttpRequest getPicture(std::string url);
    static HttpRequest postJson(std::string url, const Json& body);
    static HttpRequest postForm(std::string url, const Fields& fields);
    static HttpRequest postMultipart(std::string url, File file, Fields fields);

    std::string url;
    /// Empty for a GET.
    std::string contentType;
    std::string body;
    /// The pieces of a multipart POST.
    std::optional<File> file;
    Fields fields;
    bool wantsPicture = false;
};

struct HttpResponse {
    bool ok() const { return error.empty(); }

    /// Why it failed: the network, the certificate, a status other than 2xx, or a body that is no picture.
    std::string error;
    std::string body;
    Sprite picture;
};

/// The HTTP client, for http and https addresses only.
///
///     const HttpResponse response = co_await Http::fetch(HttpRequest::get(url));
class Http : public Service<Http> {
public:
    /// `done` comes later, on the main thread. The request ends, unanswered, with `owner`.
    virtual void send(Owner& owner, HttpRequest request, std::function<void(HttpResponse)> done) = 0;

    static Async<HttpResponse> fetch(HttpRequest request);
};

} // namespace zorvat
