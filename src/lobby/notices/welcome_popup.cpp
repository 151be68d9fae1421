/*
 * Greets the player by name, slides in from the bottom, and on the close button slides out again,
 * to be destroyed only when that slide has ended.
 */
#include "lobby/notices/welcome_popup.h"

#include "hub/gs.h"

namespace zorvat {

void WelcomePopup::onStart() {
    title.setText("Welcome " + GS::Inst->_myDetail.username);
    OpenScreen(true);
}

void WelcomePopup::OnUIBtnClick(std::string_view id) {
    playClick();
    if (id == "close")
        OpenScreen(false);
    else
        Component::onAction(id);
}

void WelcomePopup::OpenScreen(bool isEnable) {
    if (isEnable)
        return motion.slideIn(Side::Bottom, {.fade = 0.6s, .panel = 0.6s, .ease = Ease::OutBack, .delay = 0s});
    playClick();
    motion.slideOut(Side::Bottom, [this] { destroy(); }, {.fade = 0.5s, .panel = 0.5s, .ease = Ease::InBack});
}

} // namespace zorvat
