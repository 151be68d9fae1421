/*
 * Fills one cell of the avatar picker and carries out a tap on it. A chip avatar is bought if need
 * be, reported to the server and worn at once; a video avatar goes through a rewarded video and a
 * lobby coroutine instead. The hub's list of purchased ids is the source for ownership, and each
 * cell derives its record's state from it in setDetails().
 */
#include "lobby/profile/avatar_rend.h"

#include "hub/gs.h"
#include "lobby/alert/alert_ui.h"
#include "lobby/dashboard_ui.h"
#include "lobby/profile/avatar_ui.h"
#include "lobby/profile/profile_ui.h"
#include "platform/ads/ads_manager.h"

namespace zorvat {

namespace {

constexpr int coinsPerPurchase = 10;

} // namespace

void wearAvatar(std::string value, const Sprite& picture) {
    // The hub's value must change before UpdateStatus(), because setDetails() compares it with
    // each cell's name to hide the avatar being worn.
    GS::Inst->_myDetail.profilePicUrl = std::move(value);
    GS::Inst->profilePic = picture;
    DashboardUI::Inst->profilePic->LoadedImage(picture);
    DashboardUI::Inst->DashboardDataUI();
    if (const Ref<ProfileUI> profile = ProfileUI::own())
        profile->profileImg->LoadedImage(picture);
    if (AvatarUI::Inst)
        AvatarUI::Inst->UpdateStatus();
}

void AvatarRend::setDetails(AvatarVO& record) {
    const GS& gs = *GS::Inst;
    const bool isOwned = std::ranges::count(gs.PurchasedAvatarList, record.id) > 0;
    _avatarVO = &record;
    record.state = isOwned ? AvatarStat::Purchased : AvatarStat::Buy;

    avatar.setSprite(record.ImgSprite);
    // The coin shows for a price or a video, and BuyText takes its place on an owned chip avatar.
    priceText.setText(watchAd ? "Watch Ad" : GS::FormatNumber(record.price));
    coinObj.setActive(watchAd || !isOwned);
    BuyText.setActive(!coinObj.active());
    node().set("watchAd", watchAd);
    // Avatar 7 is "7" among the chip avatars and "AD-7" among the video ones, so equal ids in the
    // two catalogues are not confused.
    if (gs._myDetail.profilePicUrl == (watchAd ? adAvatarName(record.id) : std::to_string(record.id)))
        node().hide();
}

void AvatarRend::onBuy() {
    playClick();
    AvatarVO& record = *_avatarVO;
    // The lambda holds a copy of the record and not the cell, which may be gone when the video
    // ends.
    if (watchAd)
        return AdsManager::Inst->requestRewardOrToast([record] { earnRewardedChipsToSetProfile(record); });

    GS& gs = *GS::Inst;
    // Stays 0 for an avatar already owned, so wearing it again costs nothing. With a price of 500,
    // a balance of 500 is enough and 499 brings the alert.
    int chips = 0;
    if (record.state == AvatarStat::Buy) {
        if (gs._myDetail.chips < record.price)
            return AlertUI::Inst->InitAlert("You do not have enough chips to change profile!");
        chips = record.price;
        // The coin's position is read before setDetails() hides the coin. The id must be in the
        // list by then too, or the record would stay at Buy.
        showPayment();
        gs.PurchasedAvatarList.push_back(record.id);
        setDetails(record);
    }
    gs.SocketHandler_OnSocketEmit("buyAvatar", {{"index", record.id}, {"watchAd", false}, {"chips", chips}});
    wearAvatar(std::to_string(record.id), record.ImgSprite);
}

void AvatarRend::showPayment() const {
    // The particles belong to the picker, so AvatarUI::Inst must exist here.
    const Particles& coins = AvatarUI::Inst->particleRend;
    coins.setWorldPosition(coinObj.worldPosition());
    coins.burst(coinsPerPurchase);
}

void AvatarRend::earnRewardedChipsToSetProfile(const AvatarVO& record) {
    DashboardUI& lobby = *DashboardUI::Inst;
    // The lobby runs the coroutine, so it does not depend on the picker staying open.
    lobby.start(lobby.UpdateUserProfile({{"index", adAvatarName(record.id)}, {"watchAd", 1}}, record));
}

} // namespace zorvat
