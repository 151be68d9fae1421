/*
 * Draws one seat and runs its turn ring. Names, chips and card counts are written to the labels of
 * both sides, and ShowPlayerChip decides which side is visible. The timer event of PlayUI starts
 * TurnTimer on the seat whose id matches, while other seats stop their ring and forget their
 * times. TurnTimer lasts only while `isTurn` holds and may resume from `startTimeVal` and
 * `totalTime`, so these must be in place when the event fires.
 */
#include "table/s_player.h"

#include "hub/gs.h"
#include "table/gifts/gift_screen.h"
#include "table/play_ui.h"
#include "table/rules.h"

namespace zorvat {

namespace {

constexpr double giftOffset = 33;
constexpr int badgeSparks = 40;
constexpr Seconds popTime = 0.2s;
constexpr Seconds bubbleTime = 4.5s;
constexpr std::array<std::string_view, 2> _playerClips{"chips", "turn"};

constexpr float ringOpacity = 0.7f;
constexpr double warningFill = 0.7;
/// A throw after this could cross the server's own.
constexpr double lastThrowFill = 0.96;
constexpr Seconds shortestTurn = 1ms;

/// From red to blue and back, every two seconds.
Color warningColor() {
    // The remainder runs from -1 to 1, so its absolute value is 0 at even seconds and 1 at odd
    // ones: 2.5 gives 0.5, halfway between red and blue.
    const auto blue = static_cast<float>(std::abs(std::remainder(Clock::now().count(), 2)));
    return {1 - blue, 0, blue, ringOpacity};
}

} // namespace

void SPlayer::onCreate() {
    listen(PlayUI::onTimerStart, [this](const std::string& id, Seconds time) { PlayUI_onTimerStart(id, time); });
}

void SPlayer::onAction(std::string_view id) {
    if (id == "profile")
        OnProfileViewClick();
    else if (id == "gift")
        OnGiftClick();
    else
        Component::onAction(id);
}

bool SPlayer::isLocalUser() const { return _player._id == GS::Inst->_myDetail._id; }

void SPlayer::ShowPlayerChip() const {
    const TableInfo& table = GS::Inst->_tableInfo;
    // Without a `cat_id` the side follows the players present, so it can change as `ap` does;
    // otherwise it follows the fixed number of seats.
    const bool onLeft = hasLabelsOnLeft(posSeatIndex, table.cat_id.empty() ? table.ap : table.maxSeat);
    node().set("labelsOnLeft", onLeft);
    leftName.setActive(onLeft);
    rightName.setActive(!onLeft);
    playerCardCountTxtLeft.parent().setActive(onLeft);
    playerCardCountTxtRight.parent().setActive(!onLeft);
    giftBtn.setX(onLeft ? giftOffset : -giftOffset);

    for (const Label& name : {playerNameTxtLeft, playerNameTxtRight})
        name.setText(_player.username);
    for (const Label& chips : {playerChipTxtLeft, playerChipTxtRight})
        chips.setText(GS::FormatNumber(_player.chips));
}

void SPlayer::UpdateCardCount() const {
    for (const Label& count : {playerCardCountTxtLeft, playerCardCountTxtRight})
        count.setText(std::to_string(userInfo.player_cards.size()));
}

void SPlayer::setHand(const Json& names) {
    userInfo.player_cards = GS::Inst->GetSortedJsonArr(names);
    // Needs the sorted hand from the line above, as it takes the last card. An empty hand keeps
    // the earlier `highestCard`.
    userInfo.SetHighestCard();
    UpdateCardCount();
}

void SPlayer::removeCard(CARD* card) {
    std::erase(userInfo.player_cards, card);
    UpdateCardCount();
}

void SPlayer::Clear_ResetPlayer() {
    // This also wipes the totals of the score sheet, which copying a HandData would have kept.
    userInfo = {};
    UpdateCardCount();
    isActive = isTurn = false;
    _userBG.setAlpha(1);
    WinnerTag.hide();
    ResetPlayerBidandDealer();
}

void SPlayer::showBadge(const Sprite& badge, bool isAnim) const {
    WinnerTag.setSprite(badge);
    WinnerTag.show();
    if (isAnim) {
        winnerParticle.burst(badgeSparks);
        GS::Inst->PlaySFX(Sfx::Badge);
    }
}

void SPlayer::PlayUI_onTimerStart(const std::string& id, Seconds time) {
    // The old ring must end first, or two of them would fill the same indicator.
    ring.cancel();
    // An empty id means that nobody has the turn. Without the first test it would match a seat
    // whose own id is empty.
    if (!id.empty() && id == _player._id) {
        ring = start(TurnTimer(time));
    } else {
        startTimeVal = totalTime = 0;
        EnableTimer(false);
    }
}

void SPlayer::EnableTimer(bool isEnable) const {
    turnIndicator.setFill(0);
    turnIndicator.setTint({0, 1, 0, ringOpacity});
    turnIndicator.setActive(isEnable);
    winGlow.setActive(isEnable);
}

Sequence SPlayer::TurnTimer(Seconds time) {
    EnableTimer(true);
    const bool resumes = startTimeVal > 0;
    // When resuming, `time` is ignored: 6 of 30 seconds gone starts the ring at 0.2. The lower
    // bound keeps the divisions below from dividing by zero.
    const Seconds whole = std::max(resumes ? Seconds(totalTime) : time, shortestTurn);
    double progress = resumes ? Seconds(startTimeVal) / whole : 0;

    // Clearing `isTurn` ends the ring at the next frame, without a cancel.
    while (progress < 1 && isTurn) {
        progress += Clock::frameTime() / whole;
        turnIndicator.setFill(std::min(progress, 1.0));
        // In a turn of 30 seconds the colour starts to change after 21, and the local player's
        // turn is ended here after 28.8.
        if (progress > warningFill)
            turnIndicator.setTint(warningColor());
        if (progress > lastThrowFill && isLocalUser())
            PlayUI::Inst->setMyTurn(false);
        co_await nextFrame();
    }
    EnableTimer(false);
}

void SPlayer::openPlayerChatPop(std::string_view msg) {
    chat.show();
    chatText.setText(msg);
    chat.tween().scale(1).over(popTime).ease(Ease::InOutBounce);
    after(bubbleTime, [this] { HideChatPopup(); });
}

void SPlayer::HideChatPopup() const {
    // Hidden only once it has shrunk, or the animation would not be seen.
    chat.tween().scale(0).over(popTime).ease(Ease::InOutBounce).then([this] { chat.hide(); });
}

void SPlayer::OnProfileViewClick() const {
    // No request goes out for the local player, a seat without an id or one named "computer".
    if (!isLocalUser() && !_player._id.empty() && _player.username != "computer")
        GS::Inst->request("userProfile", {{"userId", _player._id}});
}

void SPlayer::OnGiftClick() const { GiftScreen::Inst->OpenScreen(_player.si); }

void SPlayer::showInvite() const {
    if (const Node* anchor = entryAt(PlayUI::Inst->_userRef, posSeatIndex))
        anchor->show();
}

void SPlayer::HideBid_Label() const { bidSelectObj.tween().scale(0).over(popTime); }

void SPlayer::playCBV() { GS::Inst->playClip(globalClips[static_cast<std::size_t>(Sfx::Boot)]); }

void SPlayer::PlayPlayerSFX(int index) {
    // Index 0 plays "chips" and 1 plays "turn"; any other is silent.
    if (const std::string_view* clip = entryAt(_playerClips, index))
        GS::Inst->playClip(*clip);
}

} // namespace zorvat
