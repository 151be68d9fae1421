/*
 * Sends unlocks, chosen packs and collected bonuses over the socket as soon as linkUsable lets
 * them through. What the player sees, such as a new avatar or a burst of chips, is updated after
 * the sending; no answer is looked at here. onFreeChipsComplete runs its request through start and
 * closes the popup without waiting for it.
 */
#include "hub/gs.h"
#include "lobby/dashboard_ui.h"
#include "lobby/profile/avatar_rend.h"
#include "net/link_usable.h"
#include "platform/ads/ads_manager.h"
#include "rewards/bonus/free_chips.h"

namespace zorvat {

namespace {

constexpr int freeChips = 100;

// Takes its arguments by value: the coroutine outlives the call that made it, and references could
// dangle during the wait.
Sequence sendDeferred(std::string eventName, Json data) {
    co_await linkUsable();
    GS::Inst->SocketHandler_OnSocketEmit(eventName, std::move(data));
}

} // namespace

Sequence DashboardUI::enableChatPack(std::string id) { return sendDeferred("selectedChatPack", {{"chatPackId", id}}); }

Sequence DashboardUI::enableEmojiPack(std::string id) {
    return sendDeferred("selectedEmojiPack", {{"emojiPackId", id}});
}

Sequence DashboardUI::UnlockDeckCard(int index) {
    co_await linkUsable();
    GS::Inst->request("unlockDeckCard", {{"deckCardIndex", index}});
}

Sequence DashboardUI::UpdateUserChips(int bonus) { return sendDeferred("collectBonus", {{"bonus", bonus}}); }

Sequence DashboardUI::UpdateUserProfile(Json request, AvatarVO avatar) {
    co_await sendDeferred("buyAvatar", std::move(request));

    // An id outside the list changes no entry, but the avatar is worn all the same.
    if (AvatarVO* listed = entryAt(GS::Inst->AdAvatarsVoList, avatar.id))
        listed->state = AvatarStat::Purchased;
    wearAvatar(adAvatarName(avatar.id), avatar.ImgSprite);
}

Sequence DashboardUI::DoubleDayBonusCollect(std::int64_t bonus, std::string eventName) {
    const Json request{{"bonus", bonus}, {"double", 1}};
    co_await sendDeferred(eventName, request);

    // Read after the wait, as the player may have gone to a table meanwhile.
    const UIState state = GS::Inst->currentState;
    if (state == UIState::Dashboard && eventName == "collectTimerBonus")
        burstChips();
    else if (state == UIState::Play)
        AdsManager::Inst->showBanner();
}

void DashboardUI::onFreeChipsComplete() {
    start(UpdateUserChips(freeChips));
    if (FreeChips::Inst)
        FreeChips::Inst->destroy();
}

} // namespace zorvat
