/*
 * Slides a sheet for one seat in and out, hiding the ad banner meanwhile. The banner returns only
 * when the slide out has ended.
 */
#include "table/chat/private_message_ui.h"

#include "hub/gs.h"
#include "platform/ads/ads_manager.h"

namespace zorvat {

void PrivateMessageUI::OpenScreen(int toSi) {
    AdsManager::Inst->hideBanner();
    node().show();
    _toSi = toSi;
    motion.slideIn(Side::Bottom, {.fade = 0.6s, .panel = 0.6s, .ease = Ease::OutBack, .delay = 0s});
}

void PrivateMessageUI::OnUIBtnClick(std::string_view id) {
    playClick();
    // Sending to one or to all does no more than close the sheet.
    if (id == "close" || id == "send" || id == "all")
        onCloseScreen();
    else
        Component::onAction(id);
}

void PrivateMessageUI::onCloseScreen() {
    motion.slideOut(Side::Bottom, [this] { CloseScreen(); }, {.fade = 0.6s, .panel = 0.5s, .ease = Ease::InBack});
}

void PrivateMessageUI::CloseScreen() const {
    AdsManager::Inst->showBanner();
    node().hide();
}

} // namespace zorvat
