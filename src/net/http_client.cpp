/*
 * Carries out HTTP requests over Qt and answers them on the main thread. send() queues a Transfer,
 * and beginWaiting() starts it once the network manager exists; from then on the reply's signals
 * drive read(), which collects the body, and finish(), which closes the reply. Pictures make a
 * detour through a background thread for decoding. Answers leave through answerLater(), which
 * holds the transfer weakly, so a request whose owner is gone gets none.
 */
#include "net/http_client.h"

#include "engine/core/clock.h"
#include "engine/core/qt_text.h"
#include "engine/core/text.h"
#include "engine/core/threads.h"

#include <QHttpMultiPart>
#include <QNetworkReply>
#include <QPointer>
#include <fmt/format.h>

namespace zorvat {

namespace {

// Counts silence, not the whole transfer: the wait starts over when bytes move, so a slow but
// steady download goes on.
constexpr std::chrono::milliseconds stallTimeout = 30s;
constexpr qint64 largestBody = 16 << 20;
constexpr qint64 readSize = 64 << 10;

/// Escaped as a browser does it, so that a name cannot end its header.
std::string quotedName(const std::string& name) {
    return '"' + replaceAll(replaceAll(replaceAll(name, "\"", "%22"), "\r", "%0D"), "\n", "%0A") + '"';
}

/// Letters and digits only, so that the header needs no escaping, and long enough never to occur in a picture.
QByteArray newBoundary() {
    static constexpr std::string_view alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    static constexpr int length = 40;
    QByteArray boundary(length, '0');
    for (char& letter : boundary)
        letter = alphabet[static_cast<std::size_t>(Chance::range(0, static_cast<int>(alphabet.size())))];
    return boundary;
}

QHttpPart formPart(const std::string& parameters, const std::string& contentType, const std::string& body) {
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentTypeHeader, toQt(contentType));
    part.setRawHeader("Content-disposition", QByteArray::fromStdString("form-data; " + parameters));
    part.setBody(QByteArray::fromStdString(body));
    return part;
}

QNetworkReply* postMultipart(QNetworkAccessManager& manager, const QNetworkRequest& target,
                             const HttpRequest::File& file, const HttpRequest::Fields& fields) {
    auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    form->setBoundary(newBoundary());
    form->append(formPart(fmt::format("name={}; filename={}", quotedName(file.field), quotedName(file.name)),
                          file.contentType, file.bytes));
    for (const auto& [name, value] : fields)
        form->append(formPart("name=" + quotedName(name), "text/plain; charset=utf-8", value));

    QNetworkReply* reply = manager.post(target, form);
    // Qt reads the form while it sends, so the form must live as long as the reply, which now
    // deletes it.
    form->setParent(reply);
    return reply;
}

QNetworkReply* submit(QNetworkAccessManager& manager, const QUrl& url, const HttpRequest& request) {
    QNetworkRequest target(url);
    target.setTransferTimeout(static_cast<int>(stallTimeout.count()));
    // Follows http and https only, and never from https down to http.
    target.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // Tested first, because a multipart request has a contentType too and would otherwise go out
    // with its empty body.
    if (request.file)
        return postMultipart(manager, target, *request.file, request.fields);
    if (request.contentType.empty())
        return manager.get(target);
    target.setHeader(QNetworkRequest::ContentTypeHeader, toQt(request.contentType));
    return manager.post(target, QByteArray::fromStdString(request.body));
}

/// Empty for a success.
std::string failureOf(const QNetworkReply& reply) {
    // Without a status toInt() gives 0, so a failed connection falls through to the error checks,
    // while a 404 is reported by its number.
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 300)
        return fmt::format("HTTP status {}", status);
    // A stalled transfer ends this way; the aborts of dropReply() do not come here, since it
    // disconnects first.
    if (reply.error() == QNetworkReply::OperationCanceledError)
        return "Request timed out";
    return reply.error() == QNetworkReply::NoError ? "" : reply.errorString().toStdString();
}

} // namespace

/// One request. It belongs to the caller's owner, and takes its reply down with it.
class HttpClient::Transfer final : public Job {
public:
    Transfer(HttpRequest request, std::function<void(HttpResponse)> done)
        : request_(std::move(request)), done_(std::move(done)) {}
    ~Transfer() override { dropReply(); }

    void begin(QNetworkAccessManager& manager) {
        const QUrl url(toQt(request_.url));
        // QUrl gives the scheme in lower case, so "HTTPS" passes too. A refusal is posted like
        // other answers, so the callback does not run inside send().
        if (url.scheme() != u"http" && url.scheme() != u"https") {
            answerLater(weak_from_this(), {.error = "Not an http or https address"});
            return;
        }
        reply_ = submit(manager, url, request_);
        // With receiver_ as the context, Qt drops both connections when the transfer is destroyed.
        QObject::connect(reply_, &QNetworkReply::readyRead, &receiver_, [this] { read(); });
        QObject::connect(reply_, &QNetworkReply::finished, &receiver_, [this] { finish(failureOf(*reply_)); });
    }

private:
    /// Callable from any thread.
    static void answerLater(std::weak_ptr<Job> job, HttpResponse response) {
        postToMain([job = std::move(job), response = std::move(response)]() mutable {
            if (const auto transfer = std::static_pointer_cast<Transfer>(job.lock())) {
                transfer->stop();
                transfer->done_(std::move(response));
            }
        });
    }

    void read() {
        // In pieces, since reading all at once could inflate a compressed body without bound.
        while (std::ssize(body_) <= largestBody) {
            // Empty means that nothing more has come yet; the next readyRead goes on from here.
            const QByteArray piece = reply_->read(readSize);
            if (piece.isEmpty())
                return;
            body_.append(piece.constData(), static_cast<std::size_t>(piece.size()));
        }
        // A body of exactly 16 MiB (16,777,216 bytes) still passes. Beyond that the transfer
        // stops, having kept at most one 64 KiB piece too much.
        finish("The response is too large");
    }

    void finish(std::string error) {
        dropReply();
        HttpResponse response{.error = std::move(error), .body = std::move(body_)};
        // A failed request skips the decoding, so its own error is kept.
        if (!request_.wantsPicture || !response.ok()) {
            answerLater(weak_from_this(), std::move(response));
            return;
        }
        // Only the response and a weak pointer travel to the other thread; the transfer itself is
        // touched again on the main thread.
        runInBackground([job = weak_from_this(), response = std::move(response)]() mutable {
            response.picture = Sprite::fromBytes(response.body);
            if (!response.picture)
                response.error = "The response is no picture";
            answerLater(job, std::move(response));
        });
    }

    void dropReply() {
        if (!reply_)
            return;
        // Comes before the abort, which emits finished and would call finish() a second time.
        reply_->disconnect(&receiver_);
        if (reply_->isRunning())
            reply_->abort();
        // Later, since this may be running inside one of its signals.
        reply_->deleteLater();
        reply_.clear();
    }

    HttpRequest request_;
    std::function<void(HttpResponse)> done_;
    QPointer<QNetworkReply> reply_;
    QObject receiver_;
    std::string body_;
};

void HttpClient::onStart() {
    postToMain(guard([this] {
        manager_.emplace();
        beginWaiting();
    }));
}

void HttpClient::send(Owner& owner, HttpRequest request, std::function<void(HttpResponse)> done) {
    auto transfer = std::make_shared<Transfer>(std::move(request), std::move(done));
    waiting_.push_back(transfer);
    // The waiting list has only a weak pointer, so a request whose owner goes before the manager
    // is made is never begun.
    owner.adopt(std::move(transfer));
    if (manager_)
        beginWaiting();
}

void HttpClient::beginWaiting() {
    // The list is emptied before the loop, so a send() from within begin() cannot change what is
    // being walked.
    for (const auto& entry : std::exchange(waiting_, {})) {
        if (const auto transfer = entry.lock())
            transfer->begin(*manager_);
    }
}

} // namespace zorvat
