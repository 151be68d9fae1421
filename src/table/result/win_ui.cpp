/*
 * Fills and runs the popup at the end of a game. OpenWinUI picks one of two layouts by whether the
 * data has "user"; the full one starts the countdown, then shows the loser and the ranked winners.
 * Whether the local player is among those winners decides the sound, the title and the
 * celebration. Later events reach updatePlayAgain, which finds the right player through the seat
 * indexes stored while filling. The buttons, the countdown and such an event can all end in
 * closeWinUI.
 */
#include "table/result/win_ui.h"

#include "hub/gs.h"
#include "platform/ads/ads_manager.h"
#include "platform/ads/in_app_manager.h"
#include "platform/store/in_app_review_manager.h"
#include "table/play_ui.h"
#include "table/result/winner_player_cell.h"
#include "table/s_player.h"
#include "table/winners.h"

namespace zorvat {

namespace {

constexpr PopupTiming timing{.fade = 0.5s, .panel = 0.5s};
constexpr Seconds coinDelay = 0.4s;
constexpr int fewestCoins = 15;
constexpr int mostCoins = 19;
/// After this second it is too late to ask for another game.
constexpr int lastSecondToPlayAgain = 4;

template <class Test>
const Json* findResult(const Json& data, Test isWanted) {
    const auto results = itemsOf(member(data, "pi"));
    const auto found = std::ranges::find_if(results, isWanted);
    return found == results.end() ? nullptr : &*found;
}

const Json* resultOfSeat(const Json& data, int si) {
    return findResult(data, [si](const Json& entry) { return checkINTParseAndGetValue(entry, "si", -1) == si; });
}

// An explicit "zorvatObj" comes first. Otherwise the loser is the first entry that still holds
// cards or has no "w" at all.
const Json* loserOf(const Json& data) {
    if (data.contains("zorvatObj"))
        return &member(data, "zorvatObj");
    return findResult(
        data, [](const Json& entry) { return !itemsOf(member(entry, "cards")).empty() || !entry.contains("w"); });
}

} // namespace

void WinUI::onStart() {
    // A countdown that was already over has closed it before its first frame.
    if (!motion.closing())
        motion.popIn(timing);
}

void WinUI::onDestroy() {
    if (PlayUI::Inst)
        PlayUI::Inst->ClearBlastShower();
}

void WinUI::OpenWinUI(const Json& data, int timer) {
    AdsManager::Inst->ADMOB_BannerVisibility(false, true);

    const bool othersLeft = data.contains("user");
    LeaveWinner.setActive(othersLeft);
    NormalWinner.setActive(!othersLeft);
    // Stays true in the layout for "user", where no ranking is read.
    bool won = true;
    if (othersLeft) {
        showLastPlayer(member(data, "user"));
    } else {
        isPractice = false;
        // With `timer` at 0 the loop is skipped and the popup starts closing, yet the rest of this
        // method still runs.
        start(TimerStart(timer));
        showLoser(data);
        won = showWinners(data);
    }

    // The mere presence of "adv" counts, whatever its value. It holds back the ad and the
    // celebration, but not the sound or the title.
    const bool quiet = data.contains("adv");
    if (!quiet && InAppManager::Inst->isAdsVisible())
        showAd();

    GS::Inst->PlaySFX(won ? Sfx::Win : Sfx::Lose);
    title.setText(won ? "You Won" : "You Lost");
    node().set("won", won);
    if (won && !quiet)
        celebrate();

    PlayUI::Inst->CleanPlay();
}

void WinUI::showLastPlayer(const Json& user) {
    addRow(LeaveWinner, user, 0);
    playAgainBtn.hide();
}

void WinUI::showLoser(const Json& data) {
    if (const Json* loser = loserOf(data)) {
        zorvat->LoadIMG(checkSTRINGParseAndGetValue(*loser, "pp"));
        // Kept for updatePlayAgain, because the loser has no row in `cells`.
        zorvatSeatIndex = checkINTParseAndGetValue(*loser, "si", -1);
    }
}

bool WinUI::showWinners(const Json& data) {
    // One unreadable item leaves no winners at all, so the local player is then shown as having
    // lost.
    const std::vector<int> winners = readWinners(data).value_or(std::vector<int>());
    bool includesMe = false;
    // The rank follows the place in the list, even past skipped seats: with winners 2, 5, 1 and no
    // result for 5, seat 1 still gets rank 2.
    for (int rank = 0; rank < std::ssize(winners); ++rank) {
        const int si = winners[static_cast<std::size_t>(rank)];
        const Json* entry = resultOfSeat(data, si);
        if (!entry)
            continue;
        addRow(_parent, *entry, rank);
        if (const Ref<SPlayer> seat = PlayUI::Inst->seatAt(si)) {
            seat->_player.chips = checkLONGParseAndGetValue(*entry, "chips", seat->_player.chips);
            seat->ShowPlayerChip();
            includesMe = includesMe || seat->isLocalUser();
        }
    }
    return includesMe;
}

void WinUI::addRow(const Node& parent, const Json& entry, int rank) {
    cells.push_back(create<WinnerPlayerCell>(parent));
    cells.back()->Init(entry, rank);
}

void WinUI::showAd() {
    const PlayerDetail& me = GS::Inst->_myDetail;
    // One draw serves both tests. With WR 30 and WI 50, a draw of 20 tries the reward video and
    // falls back to the interstitial, 40 goes straight to the interstitial, and 70 shows nothing.
    const int draw = Chance::range(0, 100);
    if (draw < me.adsPanel.WR && me.ad && AdsManager::Inst->requestReward({}))
        return;
    if (draw < me.adsPanel.WI)
        AdsManager::Inst->showInterstitialAd();
}

void WinUI::celebrate() {
    PlayUI::Inst->GenerateBlastShower();
    after(coinDelay, [this] { EmitCoins(); });
    const bool isFirstWin = GS::Inst->_myDetail.winCount++ == 0;
    if (isFirstWin && !InAppReviewManager::wasAsked())
        InAppReviewManager::Inst->RATE_GAME();
}

void WinUI::EmitCoins() const { coinParticalSys.burst(Chance::range(fewestCoins, mostCoins + 1)); }

Sequence WinUI::TimerStart(int time) {
    // `_timer` may be changed during the wait. The clamp turns a 0 or a negative value into 0,
    // which ends the loop.
    for (_timer = time; _timer > 0; _timer = std::max(_timer, 1) - 1) {
        countDownTxt.setText(fmt::format("New game starting in {} seconds.", _timer));
        co_await delay(1s, Time::Real);
        // Tested after the wait, so the button goes when the second that showed 4 is over.
        if (_timer <= lastSecondToPlayAgain)
            playAgainBtn.hide();
    }
    closeWinUI();
}

void WinUI::updatePlayAgain(const Json& data) {
    GS::Inst->PlaySFX(Sfx::PlayAgain);
    const int si = checkINTParseAndGetValue(data, "si");
    if (si == zorvatSeatIndex)
        ZorvatWaitingObj.show();
    else if (const auto row = std::ranges::find(cells, si, [](const auto& cell) { return cell->si; });
             row != cells.end())
        (*row)->waitingObj.show();

    if (data.contains("closeWinnerBox"))
        closeWinUI();
}

void WinUI::OnUIClick(std::string_view id) {
    playClick();
    if (id == "continue") {
        AdsManager::Inst->showBanner();
        GS::Inst->SocketHandler_OnSocketEmit("playAgain");
    } else if (id != "exit") {
        // An unknown id goes to the base class and must return here, or it would close the popup.
        return Component::onAction(id);
    } else if (!isPractice) {
        GS::Inst->request("leaveTable");
    }
    closeWinUI();
}

void WinUI::closeWinUI() {
    playAgainBtn.parent().hide();
    motion.popOut([this] { destroy(); }, timing);
}

} // namespace zorvat
