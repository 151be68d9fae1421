/*
 * Lets the user pick a ready badge or, through cell 0, a picture of their own. Clicks arrive in
 * onAction, where digits select a cell and other ids close the screen or go to onBadgeUpload. An
 * own picture passes through the reward video, the picker, scaling and the upload before its path
 * reaches the form.
 */
#include "teams/badge_chooser.h"

#include "hub/gs.h"
#include "hub/picture_upload.h"
#include "login/pre_loader.h"
#include "net/socket_handler.h"
#include "platform/ads/ads_manager.h"

namespace zorvat {

namespace {

constexpr std::size_t uploadCell = 0;
/// The longer side of a photo before it is cropped.
constexpr int photoSize = 256;

} // namespace

void BadgeChooser::makeCells() {
    const std::vector<Sprite>& badges = GS::Inst->badgeSprites;
    for (std::size_t index = 0; index < badges.size(); ++index) {
        const Node cell = Node::create("BadgeCell", chooseBadgeContainer.content());
        // onAction parses this index back, so the action must stay plain digits.
        cell.set("action", std::to_string(index));
        cell.find<Picture>("image").setSprite(badges[index]);
    }
}

void BadgeChooser::OpenChooseBadgeScreen(bool isEnable) const {
    playClick();
    if (isEnable)
        chooseBadge->open();
    else
        chooseBadge->close(CloseChooseBadgeScreen);
}

void BadgeChooser::onAction(std::string_view id) {
    if (const auto index = parseDigits(id))
        onChooseBadgeSelect(static_cast<std::size_t>(*index));
    else if (id == "closeBadges")
        OpenChooseBadgeScreen(false);
    else
        onBadgeUpload(id);
}

void BadgeChooser::onChooseBadgeSelect(std::size_t index) {
    // Cell 0 only opens the upload choices; the form gets its badge when the upload succeeds. Any
    // other cell sets it at once and hides those choices.
    ImageUploadObj.setActive(index == uploadCell);
    if (index == uploadCell)
        badgeUpload = true;
    else
        form->setBadge(std::to_string(index));
    OpenChooseBadgeScreen(false);
}

void BadgeChooser::onBadgeUpload(std::string_view action) {
    if (action == "camera")
        pickAfterVideo(PictureSource::Camera);
    else if (action == "gallary")
        pickAfterVideo(PictureSource::Gallery);
    else if (action == "close")
        ImageUploadObj.hide();
    else
        Component::onAction(action);
}

void BadgeChooser::pickAfterVideo(PictureSource source) {
    // The chooser may be gone when the video ends, so the callback holds a Ref and tests it before
    // use.
    const auto pick = [self = Ref<BadgeChooser>(this), source] {
        if (self)
            self->pickPicture(source);
    };
    // When no video can be requested, the picker opens straight away.
    if (!AdsManager::Inst->requestReward(pick))
        pick();
}

void BadgeChooser::pickPicture(PictureSource source) {
    pictureAd = true;
    const bool isPhoto = source == PictureSource::Camera;
    choosePicture(*this,
                  {.source = source, .maxSize = isPhoto ? photoSize : PictureChoice::largest, .logsFailure = isPhoto},
                  [this](const Sprite& cropped) { TextureSetProfile(cropped); });
}

void BadgeChooser::TextureSetProfile(const Sprite& cropped) {
    // A reference to the shared icon: it is replaced before the upload starts and keeps the new
    // picture even if that fails. Its old size sets the size of the new one.
    Sprite& badge = GS::Inst->defaultBadgeIcon;
    const Vec2 size = badge.size();
    badge = GS::getSprite(GS::ScaleTexture(cropped, static_cast<int>(size.x), static_cast<int>(size.y)));
    PreLoader::Inst->EnablePreloader();
    start(UploadBadgeIcon(SocketHandler::Inst->getBaseUrl() + "uploadTeamBadgeIcon", badge.png()));
}

// The strings are taken by value because the coroutine outlives the caller's temporaries.
Sequence BadgeChooser::UploadBadgeIcon(std::string url, std::string png) {
    Log::info("url :::::::::::::: {}", url);
    const std::optional<std::string> path = co_await uploadPicture(url, GS::Inst->_myDetail._id, std::move(png));
    // Runs on both outcomes, so a failed upload does not leave the preloader on.
    PreLoader::Inst->DisablePreloader();
    if (path)
        ImageUpdate(*path);
}

void BadgeChooser::ImageUpdate(std::string path) const {
    ImageUploadObj.hide();
    OpenChooseBadgeScreen(false);
    form->setBadge(std::move(path));
}

} // namespace zorvat
