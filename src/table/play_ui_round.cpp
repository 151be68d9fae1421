/*
 * Runs the countdown to a round, collects the boot amounts, keeps the pot and opens each turn. The
 * countdown is a task of the table that gives up when the table may no longer start;
 * CollectBootAmount cancels it, and PlayerTurn hides the waiting box it wrote to. _tableAmount
 * holds the new pot total at once, while the label may still be counting towards it.
 */
#include "device/device_info.h"
#include "hub/gs.h"
#include "table/card_cell.h"
#include "table/collect_chip.h"
#include "table/play_ui.h"
#include "table/rules.h"
#include "table/s_player.h"

namespace zorvat {

namespace {

/// From this second of the countdown on, nobody may leave.
constexpr int lockedSeconds = 2;
constexpr Seconds backLockTime = 5s;
constexpr Seconds chipFlightTime = 1.5s;
constexpr Seconds potCountTime = 0.5s;
// Bounds that keep figures from the server convertible to integers.
constexpr double largestPot = 9e18;
constexpr double longestTurn = 1e9;

} // namespace

void PlayUI::StartRoundTIMER(int time) {
    waitingBox->node().show();
    _roundTimerRoutine.cancel();
    enableBackBtn();
    _roundTimerRoutine = tableTasks.start(RoundTimerStart(time));
}

Sequence PlayUI::RoundTimerStart(int time) {
    for (int left = time; left > 0; --left) {
        // Asked again at every second, because players can leave while the countdown runs.
        if (!mayStart(GS::Inst->_tableInfo)) {
            showSearching(searchingText);
            enableBackBtn();
            co_return;
        }
        if (left <= lockedSeconds) {
            backBtn.setInteractable(false);
            // The lock is set at 2 and again at 1 second left, but the release is timed from the
            // first: it is still running at the second pass. It opens the button even if no later
            // event does.
            if (!backBtnRelease.running())
                backBtnRelease = tableTasks.after(backLockTime, [this] { enableBackBtn(); });
        }
        showWaiting(fmt::format("Game Starting in {} Second", left));
        co_await delay(1s, Time::Real);
    }
}

void PlayUI::showSearching(std::string_view publicText) const {
    showWaiting(GS::Inst->isPrivate ? "Use Code, Invite your friends" : publicText, Dots::Moving);
}

void PlayUI::CollectBootAmount(const Json& seats) {
    const GS& gs = *GS::Inst;
    const std::int64_t boot = gs._tableInfo.boot_amount;
    // Negating the smallest 64-bit value would overflow, so the amount is first raised to one
    // above it. An ordinary boot of 500 gives -500.
    const std::int64_t charge = -std::max(boot, -std::numeric_limits<std::int64_t>::max());
    // The server has started the round; a countdown that lags behind it would write over what follows.
    _roundTimerRoutine.cancel();
    showWaiting("Collecting boot amount");
    centerChip.show();

    for (const std::string& text : textsOf(seats)) {
        const Ref<SPlayer> seat = seatAt(parseInt(text).value_or(-1));
        if (!seat)
            continue;
        seat->isActive = true;
        seat->dealerTag.setActive(seat->_player.si == gs.DEALER_SI);
        seat->_userBG.setAlpha(1);
        SPlayer::playCBV();
        // A balance of exactly 0 is not charged.
        if (seat->_player.chips != 0)
            seat->_player.chips = addClamped(seat->_player.chips, charge);
        seat->ShowPlayerChip();
        CollectChip(*seat, boot, chipFlightTime);
    }
}

void PlayUI::CollectChip(const SPlayer& seat, std::int64_t amount, Seconds time) const {
    const auto chip = create<collectChip>(seat.node());
    // World positions are used because the chip hangs under the seat, while the pot label has
    // another parent.
    chip->node().setWorldPosition(seat.chipLabel().worldPosition());
    chip->InitChipsAndAnimation(potLabel().worldPosition(), amount, time);
}

const Label& PlayUI::potLabel() const { return GS::Inst->isPrivate ? privatetableAmountTxt : tableAmountTxt; }

void PlayUI::UpdatePotValue(std::int64_t amount, bool isAnimate) {
    const auto before = static_cast<double>(_tableAmount);
    // `amount` is a change, not the new total: 100 in the pot and an amount of 50 make 150, and
    // the label counts from 100 to 150. An amount of 0 hides the centre chip.
    _tableAmount = addClamped(_tableAmount, amount);
    centerChip.setActive(amount != 0);
    potCount.cancel();
    if (!isAnimate)
        return potLabel().setText(GS::FormatNumber(_tableAmount));

    const auto show = [this](double value) { ValueUpdateBoot(value); };
    potCount = tweenValue(tableTasks, before, static_cast<double>(_tableAmount), show).over(potCountTime);
}

void PlayUI::ValueUpdateBoot(double value) const {
    // The largest 64-bit value rounds up when held as a double and would no longer fit on the way
    // back, so the figure is kept within 9e18.
    potLabel().setText(GS::FormatNumber(static_cast<std::int64_t>(std::clamp(value, -largestPot, largestPot))));
}

void PlayUI::PlayerTurn(int seatIndex, double turnTime) {
    GS& gs = *GS::Inst;
    enableBackBtn();
    hideWaiting();
    isDistribution = false;
    // Lowered on every seat before the lookup, so an unknown seat index leaves nobody marked as
    // having the turn.
    for (const auto& seat : playersData)
        seat->isTurn = false;

    const Ref<SPlayer> seat = seatAt(seatIndex);
    if (!seat)
        return;
    const double secondsLeft = std::clamp(turnTime, 0.0, longestTurn);
    seat->isTurn = true;
    seat->totalTime = gs._config.STT;
    // The seconds already used up: with an STT of 20 and 12.7 seconds left, this is 20 - 12 = 8.
    seat->startTimeVal = seat->totalTime - static_cast<std::int64_t>(secondsLeft);
    onTimerStart(seat->_player._id, Seconds(secondsLeft));

    // Must come before UpdateUserCards, which reads it to limit the hand to the suit. For another
    // player's seat it closes the local turn.
    setMyTurn(seat->isLocalUser());
    if (!isMyTurn())
        return;
    UpdateUserCards();
    gs.PlaySFX(Sfx::Turn);
    if (gs.isVibrate)
        DeviceInfo::Inst->vibrate();
    // The last card leaves no choice, so it is thrown without waiting for a click.
    if (UserCards.size() == 1)
        UserPickThrowCard(UserCards.front()->_card->card_name);
}

} // namespace zorvat
