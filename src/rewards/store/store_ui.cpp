/*
 * Builds the store from the hub's pack lists and keeps both in step with the server. Init hides
 * the banner, fills the cells, picks a tab and pops the window in; closing runs popOut and then
 * CloseScreen, which brings the banner back at a table. An activation updates the hub's list first
 * and then, if a store is open, the cell at the same index, so cells must stay in list order.
 */
#include "rewards/store/store_ui.h"

#include "hub/gs.h"
#include "lobby/dashboard_ui.h"
#include "platform/ads/ads_manager.h"
#include "rewards/store/pack_cell.h"

namespace zorvat {

namespace {

/// Updates the pack that the answer names, or appends it, and gives its index.
template <class Record>
int takeOver(std::vector<Record>& packs, const Record& answer) {
    // An unknown pack is appended and its index is the old size: 3 in a list of three. A known one
    // takes over its activation, purchase and time left, and keeps its other fields.
    const auto known = std::ranges::find(packs, answer._id, &Pack::_id);
    const auto index = static_cast<int>(known - packs.begin());
    if (known == packs.end()) {
        packs.push_back(answer);
    } else {
        known->isActivated = true;
        known->isPurchased = answer.isPurchased;
        known->expiredIn = answer.expiredIn;
    }
    return index;
}

void restartCell(const ScrollView& list, int index, int timer, bool isPurchased) {
    const std::vector<Ref<PackCell>> cells = componentsUnder<PackCell>(list.content());
    // A pack appended while the store is open has no cell yet, so its index finds nothing and is
    // skipped.
    if (const auto* cell = entryAt(cells, index))
        (*cell)->restart(timer, isPurchased);
}

} // namespace

void StoreUI::Init(std::string_view action) {
    AdsManager::Inst->hideBanner();
    addCells();
    showTab(action == "emojiPack" ? Emoji : Chat);
    // Free chips open over the lobby, which cannot be seen from a table.
    freeChipsBtn.setActive(GS::Inst->currentState != UIState::Play);
    OpenScreen(true);
}

void StoreUI::addCells() const {
    for (const ChatMessage& pack : GS::Inst->mychatPacks)
        attach<ChatPackCell>(Node::create("ChatPackCell", chatStoreCellParent.content()))->setupChatPack(pack);

    int index = 0;
    for (const Node& cell : emojiCells) {
        // The template brings the cells: the first ones take the packs in order, and those left
        // over are removed.
        if (const ChatEmoji* pack = entryAt(GS::Inst->myemojiPacks, index++))
            attach<EmojiPackCell>(cell)->setupEmojiPack(*pack);
        else
            cell.destroy();
    }
}

void StoreUI::showTab(Tab chosen) const {
    for (const Tab tab : {Chat, Emoji}) {
        Packs.at(tab).setActive(tab == chosen);
        optionsImgs.at(tab).setInteractable(tab != chosen);
    }
}

void StoreUI::onUIClick(std::string_view str) {
    playClick();
    if (str == "chat" || str == "emoji")
        return showTab(str == "chat" ? Chat : Emoji);
    if (str != "watch" && str != "close")
        return Component::onAction(str);
    // A second click during the closing must not open the free chips again.
    if (str == "watch" && !motion.closing())
        DashboardUI::Inst->OnDashboardBtnClick("freechips");
    OpenScreen(false);
}

void StoreUI::OpenScreen(bool isEnable) {
    if (isEnable)
        motion.popIn();
    else
        motion.popOut([this] { CloseScreen(); });
}

void StoreUI::CloseScreen() {
    if (GS::Inst->currentState == UIState::Play)
        AdsManager::Inst->showBanner();
    destroy();
    GS::Inst->showAd(GS::Inst->_myDetail.adsPanel.store);
}

void StoreUI::addChatPackId(const Json& obj) {
    const ChatMessage answer(obj);
    const int index = takeOver(GS::Inst->mychatPacks, answer);
    if (Inst)
        Inst->startOrUpdateChatPack(index, answer.expiredIn, answer.isPurchased);
}

void StoreUI::addEmojiPackId(const Json& obj) {
    const ChatEmoji answer(obj);
    const int index = takeOver(GS::Inst->myemojiPacks, answer);
    if (Inst)
        Inst->startOrUpdateEmojiPack(index, answer.expiredIn, answer.isPurchased);
}

void StoreUI::startOrUpdateChatPack(int index, int timer, bool isPurchased) const {
    restartCell(chatStoreCellParent, index, timer, isPurchased);
}

void StoreUI::startOrUpdateEmojiPack(int index, int timer, bool isPurchased) const {
    restartCell(emojiStoreCellParent, index, timer, isPurchased);
}

} // namespace zorvat
