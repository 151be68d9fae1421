/*
 * Drives a store pack's cell through its countdown and its rewarded ad. setup and restart both
 * lead to the timer or the owned state; watchAd asks for a video and passes the pack's id to the
 * function given at construction, which starts the unlock on the dashboard. The server's answer
 * comes back through restart.
 */
#include "rewards/store/pack_cell.h"

#include "hub/helpers.h"
#include "lobby/dashboard_ui.h"
#include "platform/ads/ads_manager.h"

namespace zorvat {

namespace {

constexpr std::string_view usualInfo = "24 Hours Only";

} // namespace

void PackCell::setup(const Pack& pack) {
    _details = pack;
    if (pack.isPurchased)
        PackPurchased();
    else if (pack.isActivated && pack.expiredIn > 0)
        StartCollectChipTimer(pack.expiredIn);
}

void PackCell::restart(int timer, bool isPurchased) {
    // The old ticker must stop first: it could keep counting beside the new one, or lock an owned
    // pack again at zero.
    tick.cancel();
    if (isPurchased)
        PackPurchased();
    else
        StartCollectChipTimer(timer);
}

void PackCell::onClick(std::string_view type) const {
    // The callback holds copies of the function and the id, so it does not need this cell when the
    // video ends.
    if (type == "watchAd")
        AdsManager::Inst->requestRewardOrToast([reward = reward, id = _details._id] { reward(id); });
}

void PackCell::StartCollectChipTimer(int sec) {
    CollectTimeSpan = std::chrono::seconds(sec);
    watchAdTxt.setInteractable(false);
    watchAdInfo.setText(usualInfo);
    node().set("unlocked", true);
    tick = every(1s, [this] { UpdateCollectTimer(); });
}

void PackCell::UpdateCollectTimer() {
    if (CollectTimeSpan <= 0s) {
        tick.cancel();
        watchAdInfo.setText(usualInfo);
        watchAdTxt.setText("Watch Ad");
        node().set("unlocked", false);
        return;
    }
    CollectTimeSpan -= 1s;
    watchAdTxt.setText(formatClock(CollectTimeSpan));
    // With enableTimeInSeconds at 600, the button stays off at 600 seconds left and comes on at
    // 599.
    if (CollectTimeSpan.count() < _details.enableTimeInSeconds) {
        watchAdInfo.setText("It will Experied soon, Watch Ad Again");
        watchAdTxt.setInteractable(true);
    }
}

void PackCell::PackPurchased() {
    watchAdTxt.setInteractable(false);
    purchasedObj.show();
    node().set("unlocked", true);
}

void ChatPackCell::setupChatPack(const ChatMessage& pack) {
    title.setText(pack.title);
    for (const std::string& text : pack.texts)
        Node::create("PackPhrase", cellContent.content()).find<Label>("phrase").setText(text);
    setup(pack);
}

void ChatPackCell::enableChatPack(const std::string& id) {
    DashboardUI::Inst->start(DashboardUI::Inst->enableChatPack(id));
}

void EmojiPackCell::enableEmojiPack(const std::string& id) {
    Log::info("_details ::::enableEmojiPack::::::::: {}", id);
    DashboardUI::Inst->start(DashboardUI::Inst->enableEmojiPack(id));
}

} // namespace zorvat
