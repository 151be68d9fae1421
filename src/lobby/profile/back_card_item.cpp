/*
 * Shows one card back and offers to unlock it by a video or to use it. The cell keeps an index
 * into the hub's deckCards and reads its state from there whenever updateCell() runs. Its buttons
 * start requests and do not themselves change which back is selected.
 */
#include "lobby/profile/back_card_item.h"

#include "hub/gs.h"
#include "lobby/dashboard_ui.h"
#include "platform/ads/ads_manager.h"

namespace zorvat {

void BackCardItem::init(int i) {
    // An index out of range throws here, whereas updateCell() returns quietly. The picture is
    // loaded in this method alone, so later updates leave it as it is.
    backcard->LoadIMG(GS::Inst->_myDetail.deckCards.at(static_cast<std::size_t>(i)).img);
    cardIndex = i;
    updateCell(i);
}

void BackCardItem::updateCell(int i) const {
    const PlayerDetail& me = GS::Inst->_myDetail;
    const DeckCards* back = entryAt(me.deckCards, i);
    if (!back)
        return;
    const bool isUnlocked = back->usedOn == 1;
    // With back 2 selected, an unlocked back 2 shows a disabled "Selected" and an unlocked back 3
    // an enabled "Use". A locked back gets "Selected" too, but its button is hidden.
    const bool canChoose = isUnlocked && i != me.selectedDeckCard;
    WatchAdBtn.setActive(back->usedOn == 0);
    Use.setActive(isUnlocked);
    Use.setInteractable(canChoose);
    Use.setText(canChoose ? "Use" : "Selected");
    node().set("locked", !isUnlocked);
    node().set("chosen", isUnlocked && !canChoose);
}

void BackCardItem::onAction(std::string_view id) {
    if (id == "unlockBack")
        onPurchase();
    else if (id == "useBack")
        onUse();
    else if (id == "showHint" || id == "hideHint")
        onHintOpenClose(id == "showHint");
    else
        Component::onAction(id);
}

void BackCardItem::onPurchase() {
    onHintOpenClose(false);
    // The index and the button are captured by value, so the reward needs nothing from the cell
    // itself.
    AdsManager::Inst->requestRewardOrToast([index = cardIndex, button = WatchAdBtn] { unlockCard(index, button); });
}

void BackCardItem::unlockCard(int index, const Node& watchAdBtn) {
    watchAdBtn.hide();
    DashboardUI::Inst->start(DashboardUI::Inst->UnlockDeckCard(index));
}

// The cell changes its look only when updateCell() runs after selectedDeckCard has changed.
void BackCardItem::onUse() const { GS::Inst->request("changeDeckCardIndex", {{"deckCardIndex", cardIndex}}); }

} // namespace zorvat
