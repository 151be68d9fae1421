/*
 * Builds the avatar picker from the hub's two catalogues and slides it in and out. The chip cells
 * are kept in renderList so that UpdateStatus() can refresh them by index after a purchase or a
 * change of picture. Closing also gives the profile its avatar button back.
 */
#include "lobby/profile/avatar_ui.h"

#include "hub/gs.h"
#include "lobby/profile/avatar_rend.h"
#include "lobby/profile/profile_ui.h"

namespace zorvat {

void AvatarUI::onStart() {
    OpenScreen(true);
    GS::CustomeEvents("AvatarUI");
    SetUI();
}

void AvatarUI::SetUI() {
    for (AvatarVO& record : GS::Inst->AvatarVoList)
        renderList.emplace_back(create<AvatarRend>(container.content()))->setDetails(record);
    for (AvatarVO& record : GS::Inst->AdAvatarsVoList) {
        const Ref<AvatarRend> cell = create<AvatarRend>(watchAdAvatarsContainer.content());
        // Must be set before setDetails(), which chooses the price text, the coin and the name to
        // compare by it.
        cell->watchAd = true;
        cell->setDetails(record);
    }
}

void AvatarUI::UpdateStatus() const {
    // Cell i belongs to catalogue entry i, so the catalogue must keep its order and not shrink
    // while the picker is open.
    for (std::size_t i = 0; i < renderList.size(); ++i)
        renderList[i]->setDetails(GS::Inst->AvatarVoList[i]);
}

void AvatarUI::OnAvatarBtnClick(std::string_view id) {
    if (id == "close")
        OpenScreen(false);
    else
        Component::onAction(id);
}

void AvatarUI::OpenScreen(bool open) {
    if (open)
        return motion.slideIn(Side::Right);
    playClick();
    motion.slideOut(Side::Right, [this] { CloseScreen(); });
}

void AvatarUI::CloseScreen() {
    // The profile switched this button off when it opened the picker, but may have closed since.
    if (ProfileUI::Inst)
        ProfileUI::Inst->avatarBtn.setInteractable(true);
    destroy();
}

} // namespace zorvat
