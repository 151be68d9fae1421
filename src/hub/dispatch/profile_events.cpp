/*
 * Carries out profile changes once the server has confirmed them: name, picture, paid chips and
 * card backs. The player's data in GS is updated whether or not the profile window is open, and
 * the window's cells follow if it is.
 */
#include "hub/dispatch/routes.h"
#include "hub/gs.h"
#include "lobby/dashboard_ui.h"
#include "lobby/profile/back_card_item.h"
#include "lobby/profile/profile_ui.h"
#include "login/pre_loader.h"
#include "table/play_ui.h"

namespace zorvat {

namespace {

// The profile opens over the table or over the lobby, whichever is current. In another state the
// reply only lifts the busy overlay.
void onProfile(const Message& message) {
    PreLoader::Inst->DisablePreloader();
    if (GS::Inst->currentState == UIState::Play)
        PlayUI::Inst->OpenProfile(message.data);
    else if (GS::Inst->currentState == UIState::Dashboard)
        DashboardUI::Inst->OpenProfile(message.data);
}

void onNameAccepted(const Message&) {
    PreLoader::Inst->DisablePreloader();
    if (ProfileUI::Inst)
        ProfileUI::Inst->SaveName();
}

void onPictureChanged(const Message& message) {
    GS::ShowToastMsg("Profile update successfully", 2);
    GS::Inst->_myDetail.profilePicUrl = checkSTRINGParseAndGetValue(message.data, "pp");
    DashboardUI::Inst->DashboardDataUI();
}

void onChipsDeducted(const Message& message) {
    if (ProfileUI::Inst)
        ProfileUI::Inst->DeductCoinAnimation();
    // The toast reports 1 chip when the reply names no amount.
    const int chips = checkINTParseAndGetValue(message.data, "audioDepositChips", 1);
    GS::ShowToastMsg(fmt::format("{} chips deduct!", chips), 2);
}

// The span is a view of the window's own list, so it must not be kept after the window closes.
// With no window it is empty, and the callers' loop or lookup does nothing.
std::span<const Ref<BackCardItem>> cardBackCells() {
    if (ProfileUI::Inst)
        return ProfileUI::Inst->backCardItemlist;
    return {};
}

void onCardBackChosen(const Message& message) {
    GS& gs = *GS::Inst;
    // Stored before the cells are refreshed. Every cell is updated, because the earlier choice
    // changes along with the new one.
    gs._myDetail.selectedDeckCard = checkINTParseAndGetValue(message.data, "deckCardIndex");
    for (const Ref<BackCardItem>& cell : cardBackCells())
        cell->updateCell(cell->cardIndex);
    if (const DeckCards* chosen = entryAt(gs._myDetail.deckCards, gs._myDetail.selectedDeckCard)) {
        Log::info("_myDetail.deckCards ::::::: {}", chosen->img);
        gs.start(gs.DownloadDeckCard(chosen->img));
    }
}

void onCardBackUnlocked(const Message& message) {
    const int index = checkINTParseAndGetValue(message.data, "deckCardIndex");
    // The stored back is marked first, so the unlock is kept even when no cell is there to redraw.
    if (DeckCards* back = entryAt(GS::Inst->_myDetail.deckCards, index))
        back->usedOn = 1;
    const auto cells = cardBackCells();
    if (const Ref<BackCardItem>* cell = entryAt(cells, index))
        (*cell)->updateCell(index);
}

constexpr Route routes[] = {
    {"userProfile", onProfile},
    {"UMP", onNameAccepted},
    {"changeProfile", onPictureChanged},
    {"audioDepositChips", onChipsDeducted},
    {"changeDeckCardIndex", onCardBackChosen},
    {"unlockDeckCard", onCardBackUnlocked},
};

} // namespace

Routes profileRoutes() { return routes; }

} // namespace zorvat
