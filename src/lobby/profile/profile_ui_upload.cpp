/*
 * Lets the player replace their profile picture, from the source buttons to the server's record. A
 * rewarded video uncovers the camera and the gallery, and the cropped picture is scaled, encoded
 * as PNG and uploaded by a coroutine. The address that comes back goes into the hub's record, from
 * which UploadProfileOnServer() reads it for the change request.
 */
#include "hub/gs.h"
#include "hub/picture_upload.h"
#include "lobby/dashboard_ui.h"
#include "lobby/profile/profile_ui.h"
#include "login/pre_loader.h"
#include "net/link_usable.h"
#include "net/socket_handler.h"
#include "platform/ads/ads_manager.h"

namespace zorvat {

namespace {

constexpr int pictureSize = 512;
constexpr Seconds changeTimeout = 3s;

} // namespace

void ProfileUI::OpenUploadProfile(bool show) {
    // The box drops to scale 0 in the callback and not at once, which would hide the closing
    // motion.
    if (!show)
        return uploadMotion.popOut([this] { profileSelectionRect.setScale(0); });
    profileSelectionRect.setScale(1);
    uploadMotion.popIn({.fade = 0.4s});
}

void ProfileUI::OnProfileOptionBtnClick(std::string_view id) {
    playClick();
    if (id == "watchad") {
        // The reward is just a change to this popup's buttons, so it concerns this profile alone.
        AdsManager::Inst->requestRewardOrToast(guard([this] { earnRewardedChipsFromUploadImage(); }));
    } else if (id == "camera" || id == "gallery") {
        const PictureSource source = id == "camera" ? PictureSource::Camera : PictureSource::Gallery;
        choosePicture(*this, {.source = source, .shape = Cropper::Shape::Oval, .logsPath = true},
                      [this](const Sprite& cropped) { TextureSetProfile(cropped); });
    } else if (id == "close") {
        OpenUploadProfile(false);
    }
}

Sequence ProfileUI::UpdatePopup() {
    // The entries are swapped only after this wait, and stay swapped for as long as this profile
    // lives.
    co_await linkUsable();
    uploadBtns[0].hide();
    uploadBtns[1].show();
}

void ProfileUI::TextureSetProfile(const Sprite& picture) {
    GS& gs = *GS::Inst;
    // Whatever the crop's size, the picture becomes 512 by 512. It is stored first because the PNG
    // below is made from the stored one.
    gs.defaultProfile = GS::getSprite(GS::ScaleTexture(picture, pictureSize, pictureSize));
    OnProfileOptionBtnClick("close");
    PreLoader::Inst->EnablePreloader();
    start(UploadProfile(SocketHandler::Inst->getBaseUrl() + "uploadImage", gs.defaultProfile.png()));
}

// Both strings are taken by value, since the coroutine suspends while the caller's temporaries
// end.
Sequence ProfileUI::UploadProfile(std::string address, std::string png) {
    const auto image = co_await uploadPicture(std::move(address), GS::Inst->deployment.uploaderId, std::move(png));
    if (!image)
        co_return;
    // An empty result has returned above, so a failed upload leaves the old address in place. The
    // new one must be stored before UploadProfileOnServer() sends it.
    GS::Inst->_myDetail.profilePicUrl = *image;
    DashboardUI::Inst->ImageUpdate();
    UploadProfileOnServer();
}

void ProfileUI::UploadProfileOnServer() {
    PreLoader::Inst->EnablePreloader(changeTimeout);
    GS::Inst->SocketHandler_OnSocketEmit("changeProfile", {{"pp", GS::Inst->_myDetail.profilePicUrl}});
}

} // namespace zorvat
