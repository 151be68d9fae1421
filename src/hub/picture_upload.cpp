/*
 * Leads a photo from the device to the server in two separate steps. The first runs as one
 * sequence: ask for a file, load and shrink it, crop it, hand the piece to the callback. The
 * second posts PNG bytes as a form and reads the stored address from the reply. Calls that answer
 * through a callback are wrapped in Async, so that the steps can be awaited in order.
 */
#include "hub/picture_upload.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "hub/readers.h"
#include "net/http.h"

#include <QUuid>

namespace zorvat {

namespace {

constexpr std::string_view galleryTitle = "Select Profile Image";
constexpr std::string_view pngType = "image/png";

Async<std::string> askForFile(PictureSource source) {
    return Async<std::string>([source](Owner&, auto answer) {
        // The camera is given the general limit, not the caller's maxSize, which is applied when
        // the file is loaded.
        if (source == PictureSource::Camera)
            Camera::Inst->capture(PictureChoice::largest, std::move(answer));
        else
            Gallery::Inst->pick(galleryTitle, pngType, std::move(answer));
    });
}

Async<Sprite> crop(Sprite picture, Cropper::Shape shape) {
    return Async<Sprite>([picture = std::move(picture), shape](Owner&, auto answer) {
        Cropper::Inst->crop(picture, shape, std::move(answer));
    });
}

// The parameters are taken by value because the sequence is suspended at each co_await, when a
// reference to the caller's choice could already dangle.
Sequence choose(PictureChoice choice, std::function<void(const Sprite&)> cropped) {
    const std::string path = co_await askForFile(choice.source);
    if (choice.logsPath)
        Log::info("Image path: {}", path);
    if (path.empty())
        co_return;

    const Sprite picture = co_await loadPicture(path, choice.maxSize);
    if (!picture) {
        if (choice.logsFailure)
            Log::info("Couldn't load texture from {}", path);
        co_return;
    }
    // An empty piece ends the sequence without calling back.
    if (const Sprite piece = co_await crop(picture, choice.shape))
        cropped(piece);
}

std::optional<std::string> storedAddress(const HttpResponse& response) {
    if (!response.ok()) {
        Log::warning("{}", response.error);
        return {};
    }
    Log::info("Form upload complete! {}", response.body);
    // A reply that is no JSON becomes null, for which member finds no image, so it ends as an
    // empty address like a reply without one.
    const Json reply = parseJson(response.body).value_or(Json());
    const Json& image = member(reply, "image");
    // Quotes around the address itself are cut off: a value of "/a.png" with its quotes inside the
    // string becomes /a.png.
    const std::string address = image.is_string() ? trimmed(textOf(image), "\"") : "";
    return address.empty() ? std::nullopt : std::optional(address);
}

} // namespace

void choosePicture(Owner& owner, const PictureChoice& choice, std::function<void(const Sprite&)> cropped) {
    owner.start(choose(choice, std::move(cropped)));
}

Async<std::optional<std::string>> uploadPicture(std::string url, std::string userId, std::string png) {
    // A random name keeps two uploads from sharing a file name; the player is told apart by the
    // userId field.
    const std::string name = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString() + ".png";
    HttpRequest request = HttpRequest::postMultipart(
        std::move(url), {"sampleFile", name, std::string(pngType), std::move(png)}, {{"userId", std::move(userId)}});

    return Async<std::optional<std::string>>([request = std::move(request)](Owner& owner, auto answer) {
        // The answer is captured by value, since the response arrives after this function has
        // returned.
        Http::Inst->send(owner, request, [answer](const HttpResponse& response) { answer(storedAddress(response)); });
    });
}

} // namespace zorvat
