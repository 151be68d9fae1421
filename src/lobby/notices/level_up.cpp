/*
 * Shows the level-up bonus and, on its close button, bursts chips, plays a sound and fades out
 * before it is destroyed.
 */
#include "lobby/notices/level_up.h"

#include "hub/gs.h"
#include "lobby/dashboard_ui.h"
#include "lobby/notices/notice_timing.h"

namespace zorvat {

namespace {

constexpr int chipsInBurst = 100;

} // namespace

void LevelUp::onStart() {
    motion.popIn(noticeTiming);
    msgText.setText("Your Level Up Bonus is " + GS::FormatNumber(GS::Inst->levelBonus.chips) + " Chips");
}

void LevelUp::OnUIClick(std::string_view id) {
    playClick();
    if (id != "close")
        return Component::onAction(id);
    // A second tap during the fade would repeat the burst and the sound.
    if (motion.closing())
        return;
    DashboardUI::Inst->chipsBlast.burst(chipsInBurst);
    GS::Inst->PlaySFX(Sfx::LevelUp);
    Close();
}

void LevelUp::Close() {
    motion.popOut([this] { destroy(); }, noticeTiming);
}

} // namespace zorvat
