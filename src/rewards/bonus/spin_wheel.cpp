#include "rewards/bonus/spin_wheel.h"

#include "hub/gs.h"
#include "rewards/bonus/daily_bonus_ui.h"

namespace zorvat {

namespace {

constexpr double fullTurn = 360;
constexpr int fewestTurns = 20;
constexpr int mostTurns = 24;
constexpr Seconds timePerTurn = 0.25s;
constexpr Ease animationCurve = Ease::OutCubic;
constexpr Seconds restTime = 0.5s;

} // namespace

void SpinWheel::onCreate() {
    face.setRotation(anglePerItem / 2);
    spinBTN.onClick([this] { OnSpinBtnClick(); });
}

void SpinWheel::SetPrizeText() {
    prize = GS::Inst->_config.prize;
    if (prize.empty())
        return;
    // A short list goes round again, so that no segment is blank.
    for (std::size_t segment = 0; segment < prizes_Text.size(); ++segment)
        prizes_Text[segment].setText(GS::FormatNumber(prize[segment % prize.size()]));
}

void SpinWheel::OnSpinBtnClick() {
    DailyBonusUI::Inst->lockForSpin();
    playClick();
    spinBTN.setInteractable(false);
    GS::Inst->PlaySFX(Sfx::Wheel);

    const int randomTime = Chance::range(fewestTurns, mostTurns + 1);
    const int winner = entryAt(prizes_Text, GS::Inst->bonus_index) ? GS::Inst->bonus_index : 0;
    const double target = fullTurn * randomTime + anglePerItem * (winner + 0.5);
    tweenValue(*this, face.rotation(), target, [this](double angle) { face.setRotation(std::fmod(angle, fullTurn)); })
        .over(timePerTurn * randomTime)
        .ease(animationCurve)
        .then([this] { readBack(); });
}

void SpinWheel::readBack() {
    const GS& gs = *GS::Inst;
    index = static_cast<int>(face.rotation() / anglePerItem);
    const std::int64_t* listed = entryAt(prize, gs.bonus_index);
    // A prize that the list lacks is what the total leaves over.
    prizeValue = listed ? *listed : addClamped(gs.total_chips, -std::max<std::int64_t>(gs.DAY_BONUS, 0));
    // The pointer shows what is announced, also where the list and the wheel disagree.
    if (const Label* segment = entryAt(prizes_Text, index))
        segment->setText(GS::FormatNumber(prizeValue));
    node().set("won", true);
    DailyBonusUI::Inst->showAmounts(prizeValue);
    after(restTime, StopSpinning);
}

void SpinWheel::StopSpinning() { DailyBonusUI::Inst->ShowCollectPopup(true); }

} // namespace zorvat
