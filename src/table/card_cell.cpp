/*
 * Moves a playing card through its life: dealt to an opponent, held in the hand, raised by a tap
 * and thrown. Taps are broadcast by card name through GS, so the named card rises while a raised
 * one goes down. A throw needs canThrow and comes from a double tap or the end of a drag; it ends
 * the player's turn and hands the card's name to PlayUI.
 */
#include "table/card_cell.h"

#include "hub/gs.h"
#include "table/play_ui.h"

namespace zorvat {

namespace {

constexpr double cardUpFactor = 10;
constexpr Seconds raiseTime = 0.1s;
constexpr Seconds doubleTapTime = 0.4s;
constexpr double dealtScale = 0.7;
constexpr int mostHints = 5;
constexpr int tapsBeforeHint = 4;

Color restingTint(bool usable) {
    const CardColor& colors = GS::Inst->card_colors;
    return GS::HexToColor(usable ? colors.Normal : colors.NormalDisable);
}

void countSingleTap() {
    int& taps = GS::Inst->_Count;
    const int shown = Settings::getInt("showCount");
    // Below 4 counted taps nothing shows; after that a draw of 0 to 3 out of ten shows the hint,
    // until it has been shown five times.
    if (Chance::range(0, 10) <= 3 && shown < mostHints && taps >= tapsBeforeHint) {
        Settings::set("showCount", shown + 1);
        GS::ShowToastMsg("Double tap or Swipe to throw card.", 2);
        Settings::save();
    }
    ++taps;
}

} // namespace

void CardCell::onCreate() {
    card_Btn.onEnter([this] { OnPointerEnter(); });
    card_Btn.onClick([this] { OnPointerClick(); });
    card_Btn.onDragEnd([this] { OnEndDrag(); });
    listen(GS::Inst->OnCardTap, [this](const std::string& name) { OncardTap(name); });
}

void CardCell::setCard(CARD& card, const Sprite& back) {
    // Holds a pointer, so the caller's card must outlive this cell's use of it.
    _card = &card;
    card_Img.setSprite(card.card_sprite);
    deckImg.setSprite(back);
}

void CardCell::showFace() {
    isFaceUp = true;
    node().setAlpha(1);
    card_Img.show();
    deckImg.hide();
    node().set("cardName", _card->card_name);
}

void CardCell::showMirroredBack() {
    isFaceUp = false;
    card_Img.hide();
    deckImg.show();
    deckImg.setScale({-1, 1});
    node().set("cardName", std::string());
}

void CardCell::StartCardAnim() {
    node().setAlpha(1);
    GS::Inst->playClip("deal");
}

void CardCell::OppCardDistribute(Vec2 target, Seconds wait) {
    node().tween().scale(dealtScale).over(dealTime).delay(wait).ease(Ease::OutExpo);
    node().tween().moveWorld(target).over(dealTime).delay(wait).onStart([this] { StartCardAnim(); }).then([this] {
        FinishAnim();
    });
}

void CardCell::FinishAnim() {
    // The list must let go of the cell before it is destroyed, or it would keep a dead entry.
    std::erase(PlayUI::Inst->allOpponentCards, Ref<CardCell>(this));
    destroy();
}

void CardCell::joinHand(double restingY) {
    isAbleToclick = true;
    cardinitY = restingY;
    card_Btn.show();
    refreshPlayable();
}

void CardCell::leaveHand() {
    node().stopTweens();
    node().setScale(1);
    isCardUp = isAbleToclick = false;
    card_Btn.hide();
    showFace();
    refreshPlayable();
}

void CardCell::setUsable(bool usable) {
    isUsable = usable;
    card_Img.setTint(restingTint(usable));
    refreshPlayable();
}

void CardCell::restAt(double restingY) {
    cardinitY = restingY;
    // The flag falls first, since onCompleteCardAnim leaves a raised card's tint alone. The card
    // itself is not moved here.
    if (std::exchange(isCardUp, false))
        onCompleteCardAnim();
}

bool CardCell::canThrow() const { return isAbleToclick && isUsable && PlayUI::Inst->isMyTurn(); }

void CardCell::OncardTap(const std::string& name) {
    // A raised card goes down whatever name was tapped, its own included, so a second tap lowers
    // it.
    if (isCardUp)
        CardDown();
    else if (isAbleToclick && name == _card->card_name)
        CardUp();
}

void CardCell::CardUp() {
    isCardUp = true;
    card_Img.setTint(GS::HexToColor(GS::Inst->card_colors.Selected));
    node().tween().moveY(cardinitY + cardUpFactor).over(raiseTime).ease(Ease::OutExpo);
}

void CardCell::CardDown() {
    isCardUp = false;
    node().tween().moveY(cardinitY).over(raiseTime).ease(Ease::InExpo);
    // A tween of its own, since a new spread of the hand may take the move over.
    node().tween().over(raiseTime).then([this] { onCompleteCardAnim(); });
}

void CardCell::onCompleteCardAnim() const {
    // A card raised again before the tween ends keeps its selected tint.
    if (!isCardUp)
        card_Img.setTint(restingTint(isUsable));
}

void CardCell::OnPointerEnter() {
    toggledByEntering = isAbleToclick && !PlayUI::Inst->isDistribution;
    if (toggledByEntering)
        GS::Inst->CardTap(_card->card_name);
}

void CardCell::OnPointerClick() {
    // Entering the card has toggled it already; a second CardTap from the same press would undo
    // that.
    const bool alreadyToggled = std::exchange(toggledByEntering, false);
    if (!canThrow())
        return;

    const auto previous = std::exchange(lastTimeClick, Clock::now());
    // Taps 0.3 seconds apart throw the card; at 0.5 the second is a single tap again.
    if (previous && Clock::now() - *previous < doubleTapTime)
        return ThrowCard();
    if (!alreadyToggled)
        GS::Inst->CardTap(_card->card_name);
    countSingleTap();
}

void CardCell::OnEndDrag() {
    if (canThrow())
        ThrowCard();
}

void CardCell::ThrowCard() {
    node().stopTweens();
    restAt(cardinitY);
    // The turn ends before the card is passed on, so canThrow refuses a further tap or drag.
    PlayUI::Inst->setMyTurn(false);
    PlayUI::Inst->UserPickThrowCard(_card->card_name);
}

} // namespace zorvat
