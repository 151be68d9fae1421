#pragma once

#include "engine/engine.h"
#include "hub/cards.h"

namespace zorvat {

/// One card on the table: in the hand, in flight or in the trick.
class CardCell : public View<CardCell> {
public:
    static constexpr Seconds dealTime = 0.5s;

    void setCard(CARD& card, const Sprite& back);
    void showFace();
    /// For a card that has been turned over by mirroring it.
    void showMirroredBack();

    void StartCardAnim();
    void OppCardDistribute(Vec2 target, Seconds wait);

    /// Makes it a card of the hand, which takes input and rests at this height.
    void joinHand(double restingY);
    /// Stops whatever it was doing and shows its face, ready to fly to the trick.
    void leaveHand();
    /// Whether the follow-suit rule allows it. Also tints it.
    void setUsable(bool usable);
    /// To be called when the turn opens or closes.
    void refreshPlayable() const { node().set("playable", canThrow()); }
    /// Forgets that it was raised, for a caller that moves it to this height.
    void restAt(double restingY);

    void OncardTap(const std::string& name);
    void OnPointerEnter();
    void OnPointerClick();
    void OnEndDrag();
    void ThrowCard();

    CARD* _card = &placeholder;
    Picture card_Img{this, "card_Img"};
    Picture deckImg{this, "deckImg"};
    bool isAbleToclick = false;
    bool isFaceUp = false;
    bool isCardUp = false;
    double cardinitY = 0;
    /// The seat index of whoever threw it into the trick.
    int thrownBy = 0;

private:
    void onCreate() override;

    bool canThrow() const;
    void CardUp();
    void CardDown();
    void onCompleteCardAnim() const;
    void FinishAnim();

    static inline CARD placeholder;

    PointerArea card_Btn{this, "card_Btn"};
    bool isUsable = true;
    /// The pointer's arrival has toggled the card, and the click that follows must not undo that.
    bool toggledByEntering = false;
    std::optional<Seconds> lastTimeClick;
};

} // namespace zorvat
