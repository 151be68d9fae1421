/*
 * Opens, closes and sends for both pickers; closing ends by destroying the whole screen.
 */
#include "table/chat/pack_picker.h"

#include "hub/gs.h"
#include "rewards/store/store_ui.h"
#include "table/play_ui.h"

namespace zorvat {

void PackPicker::open() {
    GS::CustomeEvents("ChatUI");
    motion.popIn();
}

void PackPicker::OnUIBtnClick(std::string_view id) {
    playClick();
    if (id != "close" && id != "openStore")
        return Components::reportUnhandled(screen->className(), id);
    CloseUI();
    // The store is put under the table's popups, since this screen is about to be destroyed.
    if (id == "openStore")
        create<StoreUI>(PlayUI::Inst->popups)->Init(storeTab);
}

void PackPicker::sendAndClose(const Json& msg, std::string_view type) {
    GS::Inst->SocketHandler_OnSocketEmit("sendMsg", {{"msg", msg}, {"type", type}});
    CloseUI();
}

void PackPicker::CloseUI() {
    // Blocks further presses during the animation, which could send a second message.
    panelRect.setInteractable(false);
    motion.popOut([this] { screen->destroy(); }, {.fade = 0.2s, .panel = 0.4s, .end = PopupTiming::WithFade});
}

} // namespace zorvat
