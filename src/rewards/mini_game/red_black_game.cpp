/*
 * Plays rounds of the card game, from the stake to the result. The stake request is followed by
 * BetSelectedSuccess, which locks the footer and offers the colours; the colour request is
 * followed by OnPlayGame, which stores the result and starts the shuffle. The shuffle ends in
 * flipTo, then Declare, and OnContinue opens the next round. awaitedReply and isBusy together keep
 * a second colour from being sent, and a won total waits in totalChips until takeOverTotal moves
 * it to the player's record.
 */
#include "rewards/mini_game/red_black_game.h"

#include "hub/gs.h"
#include "lobby/alert/alert_ui.h"
#include "lobby/dashboard_ui.h"
#include "platform/ads/ads_manager.h"
#include "rewards/amounts.h"

namespace zorvat {

namespace {

constexpr std::array<std::int64_t, 10> betsList{100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000, 100000};
/// As long as the busy overlay waits.
constexpr Seconds replyTimeout = 10s;
constexpr Seconds optionTime = 0.3s;
constexpr Seconds shuffleOutTime = 0.4s;
constexpr Seconds pauseAfterWin = 2s;
constexpr Seconds pauseAfterLoss = 3s;
constexpr double edgeOn = 90;
constexpr int chipsInBurst = 100;
constexpr int winsForVideo = 2;

/// Empty for a name that is no card's.
Sprite faceNamed(const std::string& name) {
    const std::vector<Sprite>& faces = GS::Inst->OriginalCardRedAndBlack;
    const auto face = std::ranges::find(faces, name, &Sprite::name);
    return face == faces.end() ? Sprite() : *face;
}

Sprite randomSuit() {
    const std::vector<Sprite>& suits = GS::Inst->TrumpSprites;
    // The upper bound is exclusive, so every draw is a valid index as long as the list of suits is
    // not empty.
    return *entryAt(suits, Chance::range(0, static_cast<int>(suits.size())));
}

// Matches the first letter of the card's name to a suit of that name. An unknown or empty face
// falls back to the first suit, so the list must not be empty.
Sprite suitOf(const Sprite& face) {
    const std::vector<Sprite>& suits = GS::Inst->TrumpSprites;
    const auto suit = std::ranges::find(suits, face.name().substr(0, 1), &Sprite::name);
    return suit == suits.end() ? suits.front() : *suit;
}

void showVideoWithoutReward() {
    // Cleared so that this video does not run a reward callback set for an earlier one.
    AdsManager::Inst->onRewardCompletCallback = {};
    AdsManager::Inst->showRewardAd();
}

} // namespace

void RedBlackGame::onCreate() {
    selectBet(0);
    showChips();
    enableFooter(true);
    _btnOption.setScale(0);
    _tmpCell.setScale(0);
    _blurBG.setAlpha(0);
    _blurBG.tween().fade(1).over(0.6s).delay(0.1s).ease(Ease::OutExpo);

    // A refused colour frees the choice at once, instead of after the full timeout.
    listen(GS::OnErrorReply, [this](const std::string& event) {
        if (event == "mini_play")
            awaitedReply.cancel();
    });
}

void RedBlackGame::onAction(std::string_view id) {
    if (isClosing)
        return;
    if (id == "place")
        onBetAmount();
    else if (id == "red" || id == "black")
        OnChooseSelect(id == "red" ? Red : Black);
    else if (id == "close")
        onCloseScreen();
    else
        OnFooterButtonClick(id);
}

void RedBlackGame::OnFooterButtonClick(std::string_view id) {
    playClick();
    if (id == "plusBet")
        selectBet(_lastIndex + 1);
    else if (id == "minusBet")
        selectBet(_lastIndex - 1);
    else
        Component::onAction(id);
}

void RedBlackGame::selectBet(int index) {
    // Stepping past either end stays there: index 10 becomes 9, a stake of 100,000, and index -1
    // becomes 0, a stake of 100.
    _lastIndex = std::clamp(index, 0, static_cast<int>(betsList.size()) - 1);
    betAmount = *entryAt(betsList, _lastIndex);
    _betAmount.setText(GS::FormatNumber(betAmount));
}

void RedBlackGame::showChips() const {
    DashboardUI::Inst->DashboardDataUI();
    userChipsText.setText(GS::FormatNumber(GS::Inst->_myDetail.chips));
}

void RedBlackGame::enableFooter(bool enable) const {
    _betlbl.setText(enable ? "Choose amount for play game" : fmt::format("You play {} of coins.", betAmount));
    HandAnimation.setActive(enable);
    for (const Button& button : FooterButtons)
        button.setInteractable(enable);
}

void RedBlackGame::onBetAmount() const {
    playClick();
    // A stake equal to all the player's chips is allowed.
    if (GS::Inst->_myDetail.chips < betAmount)
        return AlertUI::Inst->InitAlert("You don't have enough chips");
    GS::Inst->request("mini_wager", {{"wager", betAmount}});
}

void RedBlackGame::BetSelectedSuccess(const Json& data) {
    showChips();
    enableFooter(false);
    _btnOption.tween().scale(1).over(optionTime).ease(Ease::OutExpo);
    _cardsOption.setScale(0);
    _cardsOption.tween().scale(1).over(optionTime).ease(Ease::OutExpo);

    const std::vector<std::string> names = textsOf(data);
    // Surplus names or places are ignored.
    for (std::size_t place = 0; place < std::min(names.size(), cardsPos.size()); ++place)
        cardsPos[place].setSprite(faceNamed(names[place]));
}

void RedBlackGame::OnChooseSelect(Choice choice) {
    if (isBusy || awaitedReply.running())
        return;
    // The timer does nothing when it fires; it only counts as running. It blocks further choices
    // until the answer or an error cancels it, or until 10 s have passed, when the player may
    // choose again.
    awaitedReply = after(replyTimeout, [] {});
    playClick();
    GS::Inst->request("mini_play", {{"color", choice == Red ? "red" : "black"}});
}

void RedBlackGame::OnPlayGame(const Json& data) {
    awaitedReply.cancel();
    // Takes over the lock from the cancelled timer and holds it until OnContinue.
    isBusy = true;
    _resultSpr = faceNamed(checkSTRINGParseAndGetValue(data, "winCard"));
    isWin = checkSTRINGParseAndGetValue(data, "win_type") == "win";
    // A loss leaves totalChips alone, so nothing is taken over for it.
    if (isWin) {
        winAmount = checkLONGParseAndGetValue(data, "winAmount");
        totalChips = checkLONGParseAndGetValue(data, "totalChips");
    }
    _btnOption.tween().scale(0).over(optionTime).ease(Ease::InExpo);
    start(shuffle());
}

Sequence RedBlackGame::shuffle() {
    _tmpCell.setScale(1);
    const Task spin = everyFrame([this] {
        const double turn = Clock::frameTime() / 1s * 100 * Chance::range(5, 10);
        _tmpCell.setTilt({0, _tmpCell.tilt().y - turn});
    });
    // Shows 7 to 9 random suits for 0.15 to 0.3 s each, so the shuffle lasts from about 1 s to 2.7
    // s.
    for (int numberTime = Chance::range(7, 10); numberTime > 0; --numberTime) {
        _tmpCell.setSprite(randomSuit());
        co_await delay(Seconds(Chance::between(0.15, 0.3)));
    }
    // Stopped before the tilt is reset, or the next frame would turn the suit away again.
    spin.cancel();

    _tmpCell.setTilt({});
    _tmpCell.setSprite(suitOf(_resultSpr));
    _tmpCell.tween().scale(0).over(shuffleOutTime).ease(Ease::InBack);
    // The card waits until the suit has shrunk away, and the result is declared only when the card
    // is fully turned.
    flipTo(_resultSpr, shuffleOutTime, [this] { Declare(); });
}

// Turns the card edge-on, where its picture cannot be seen, swaps the picture there and turns it
// back. `then` runs after the second half, so 0.55 s after the wait is over.
void RedBlackGame::flipTo(Sprite face, Seconds wait, std::function<void()> then) {
    _targetImg.tween().rotateY(edgeOn).over(0.25s).delay(wait).then([this, face, then] {
        _targetImg.setSprite(face);
        Tween back = _targetImg.tween().rotateY(0).over(0.3s).ease(Ease::OutBounce);
        if (then)
            back.then(then);
    });
}

void RedBlackGame::Declare() {
    if (isWin) {
        celebrate();
    } else {
        winnerX = 0;
        _betlbl.setText("Oopss, You loss your coins amount, better luck next time.");
        after(pauseAfterLoss, [this] { OnContinue(); });
    }
    DashboardUI::Inst->DashboardDataUI();
}

void RedBlackGame::celebrate() {
    // The lobby's own burst would be hidden behind this screen.
    chipsBlast.burst(chipsInBurst);
    GS::Inst->PlaySFX(Sfx::Chips);
    node().set("won", true);
    _betlbl.setText("Congratulations, You win " + GS::FormatNumber(winAmount) + " coins.");

    const std::int64_t owned = GS::Inst->_myDetail.chips;
    const auto show = [this](std::int64_t chips) { userChipsText.setText(GS::FormatNumber(chips)); };
    // Without a total from the server the count stays at the current chips. The record changes
    // only when the count ends, and the next round opens 2 s after that.
    countUp(*this, owned, totalChips.value_or(owned), show).then([this] {
        takeOverTotal();
        after(pauseAfterWin, [this] { OnContinue(); });
    });

    // Only the second win in a row brings the video. The first, and those from the third on, draw
    // from 0 to 9 and show an interstitial for 0 to 6.
    if (++winnerX == winsForVideo)
        showVideoWithoutReward();
    else if (Chance::range(0, 10) <= 6)
        AdsManager::Inst->showInterstitialOnlyAd();
}

void RedBlackGame::takeOverTotal() {
    // Emptied as it is read, so a second call cannot put an old total over newer chips.
    if (const auto total = std::exchange(totalChips, std::nullopt))
        GS::Inst->_myDetail.chips = *total;
    showChips();
}

void RedBlackGame::OnContinue() {
    isBusy = false;
    node().set("won", false);
    for (const Picture& card : cardsPos)
        card.setSprite(backCard);
    flipTo(backCard, 0s);
    enableFooter(true);
}

void RedBlackGame::onCloseScreen() {
    playClick();
    isClosing = true;
    _blurBG.tween().fade(0).over(0.5s).ease(Ease::OutExpo);
    after(0.4s, [this] { CloseScreen(); });
}

void RedBlackGame::CloseScreen() {
    // Closing during the count would otherwise lose the won total. This comes before destroy
    // because it also writes to the screen's label.
    takeOverTotal();
    destroy();
    const int draw = Chance::range(0, 10);
    // Of the ten draws, 0 to 7 show an interstitial, 8 shows nothing and 9 shows a video.
    if (draw <= 7)
        AdsManager::Inst->showInterstitialAd();
    else if (draw == 9)
        showVideoWithoutReward();
}

} // namespace zorvat
