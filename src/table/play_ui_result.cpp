/*
 * Shows the result of a game, with its ribbons, and takes it down again. Data that readWinners
 * refuses changes nothing on the table.
 */
#include "platform/ads/ads_manager.h"
#include "table/play_ui.h"
#include "table/result/win_ui.h"
#include "table/winners.h"

namespace zorvat {

namespace {

constexpr int ribbonPieces = 1000;

} // namespace

void PlayUI::WinnerDeclare(const Json& data, int timer) {
    if (!readWinners(data))
        return;

    AdsManager::Inst->hideBanner();
    // This text stays when `timer` is zero or less, since the countdown then takes no step and
    // writes nothing.
    showWaiting("Wait for the next game start...");
    centerChip.hide();
    destroyResult();
    create<WinUI>(popups)->OpenWinUI(data, timer);
    StartRoundTIMER(timer);
}

void PlayUI::destroyResult() {
    if (WinUI::Inst)
        WinUI::Inst->destroy();
}

void PlayUI::GenerateBlastShower() {
    // Made after the result popup, they fall in front of it.
    ribbons = Node::create("ResultRibbons", popups);
    for (const char* side : {"leftRibbon", "rightRibbon"})
        ribbons.find<Particles>(side).burst(ribbonPieces);
}

} // namespace zorvat
