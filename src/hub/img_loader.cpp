/*
 * Fills a picture from a built-in sprite or from a download. A load passes beginLoad, which raises
 * the spinner, and then ends in LoadedImage at once or goes through download and fetch. The
 * address in awaitedUrl ties these together: it is kept while a download is pending, so that
 * onEnable can start it again after onDisable has cancelled it, and it is cleared when the load
 * ends.
 */
#include "hub/img_loader.h"

#include "hub/gs.h"
#include "net/http.h"
#include "net/socket_handler.h"

namespace zorvat {

namespace {

constexpr std::size_t longestId = 2;

// Null stands for "not built in": for longer text, for text that is no number, for empty text and
// for an index past the end. The pointer leads into the list itself and is used at once.
const Sprite* numbered(const std::vector<Sprite>& pictures, std::string_view id) {
    return id.size() <= longestId ? entryAt(pictures, parseDigits(id).value_or(-1)) : nullptr;
}

const Sprite* robotPicture(std::string_view name) {
    const std::vector<Sprite>& robots = GS::Inst->playerProfileList;
    const auto found = std::ranges::find(robots, name, &Sprite::name);
    return found == robots.end() ? nullptr : &*found;
}

const Sprite* avatar(std::string_view value) {
    if (!contains(value, "AD"))
        return numbered(GS::Inst->AvatarList, value);
    // "AD-3" splits into "AD" and "3" and gives entry 3 of the ad avatars. Any other number of
    // pieces gives null.
    const std::vector<std::string> pieces = split(value, '-');
    return pieces.size() == 2 ? entryAt(GS::Inst->AdAvatarList, parseInt(pieces.back()).value_or(-1)) : nullptr;
}

} // namespace

void PictureLoader::LoadedImage(const Sprite& sprite) {
    awaitedUrl.clear();
    ShowPreLoader(false);
    // Set even when the sprite is empty, so it tells that a load has ended, not that the icon
    // changed.
    isLoaded = true;
    if (sprite)
        icon.setSprite(sprite);
}

void PictureLoader::setEnabled(bool enabled) {
    switchedOff = !enabled;
    // The address is dropped before the component changes state, so a later onEnable finds nothing
    // to resume.
    if (switchedOff)
        awaitedUrl.clear();
    Component::setEnabled(enabled);
}

bool PictureLoader::beginLoad(std::string_view url) {
    // Tested before the switch, so that an empty address also ends a pending load and its spinner
    // on a loader that is switched off.
    if (url.empty()) {
        awaitedUrl.clear();
        ShowPreLoader(false);
        return false;
    }
    if (switchedOff)
        return false;
    ShowPreLoader(true);
    return true;
}

void PictureLoader::download(std::string url) {
    awaitedUrl = std::move(url);
    // On a hidden picture the address is merely stored, and onEnable fetches it.
    if (enabled())
        fetch(awaitedUrl);
}

void PictureLoader::onEnable() {
    if (!awaitedUrl.empty())
        fetch(awaitedUrl);
}

void PictureLoader::fetch(const std::string& url) {
    Http::Inst->send(downloads, HttpRequest::getPicture(url), [this, url](const HttpResponse& response) {
        // An older download that ends must not make it forget the newest.
        std::string stillAwaited = url == awaitedUrl ? "" : awaitedUrl;
        if (response.ok())
            LoadedImage(response.picture);
        else
            onDownloadFailed();
        // Put back last, because LoadedImage clears the address. If A ends while B is awaited, B
        // is restored here and can still be resumed.
        awaitedUrl = std::move(stillAwaited);
    });
}

void IMGLoader::LoadIMG(std::string_view url, bool isRobo) { load(url, isRobo ? robotPicture(url) : avatar(url)); }

void IMGLoader::LoadTeamIMG(std::string_view url) { load(url, numbered(GS::Inst->badgeSprites, url)); }

void IMGLoader::LoadDirectImage(std::string url) {
    if (beginLoad(url))
        download(std::move(url));
}

void IMGLoader::load(std::string_view url, const Sprite* builtIn) {
    if (!beginLoad(url))
        return;
    // A full address comes before the built-in picture, and whatever matches neither is taken as a
    // path on the game server.
    if (contains(url, "http"))
        download(std::string(url));
    else if (builtIn)
        LoadedImage(*builtIn);
    else
        download(SocketHandler::Inst->getBaseUrl() + GS::getStringifyURl(url));
}

void IMGTextureLoader::LoadIMG(std::string_view url) {
    if (beginLoad(url))
        download(GS::getStringifyURl(url));
}

} // namespace zorvat
