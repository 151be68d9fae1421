#pragma once

#include "engine/engine.h"
#include "hub/img_loader.h"
#include "hub/records.h"
#include "table/table_user_data.h"

namespace zorvat {

/// One occupied seat of the table.
class SPlayer : public View<SPlayer> {
public:
    bool isLocalUser() const;

    void ShowPlayerChip() const;
    void UpdateCardCount() const;
    void ImageUpdate() const { profilePic->LoadIMG(_player.profilePicUrl, _player.isRobo); }
    /// The chip label of the side that shows.
    const Label& chipLabel() const { return leftName.active() ? playerChipTxtLeft : playerChipTxtRight; }

    /// Replaces the hand with the cards of these names.
    void setHand(const Json& names);
    void removeCard(CARD* card);
    void Clear_ResetPlayer();
    void ResetPlayerBidandDealer() const { dealerTag.setScale(0); }
    void showBadge(const Sprite& badge, bool isAnim) const;

    void openPlayerChatPop(std::string_view msg);
    void OnProfileViewClick() const;
    void OnGiftClick() const;
    void showInvite() const;
    void HideBid_Label() const;
    static void playCBV();
    static void PlayPlayerSFX(int index);

    PlayerDetail _player;
    TableUserData userInfo;
    /// Its place on the screen; 0 is the local player's.
    int posSeatIndex = 0;
    /// Takes part in the current round.
    bool isActive = false;
    bool isTurn = false;
    /// Seconds of the turn that were gone when it was announced, and of a whole turn.
    std::int64_t startTimeVal = 0;
    std::int64_t totalTime = 0;

    Group _userBG{this, "_userBG"};
    Attached<IMGLoader> profilePic{this, "profilePic"};
    /// Where an emoji from this player floats, clear of the badges.
    Node emojiPlace{this, "emojiPlace"};
    Picture turnIndicator{this, "turnIndicator"};
    Picture dealerTag{this, "dealerTag"};
    Picture WinnerTag{this, "WinnerTag"};
    Picture GiftImage{this, "GiftImage"};

private:
    void onCreate() override;
    void onAction(std::string_view id) override;

    void PlayUI_onTimerStart(const std::string& id, Seconds time);
    Sequence TurnTimer(Seconds time);
    void EnableTimer(bool isEnable) const;
    void HideChatPopup() const;

    Node leftName{this, "leftName"};
    Node rightName{this, "rightName"};
    Label playerNameTxtLeft{this, "playerNameTxtLeft"};
    Label playerNameTxtRight{this, "playerNameTxtRight"};
    Label playerChipTxtLeft{this, "playerChipTxtLeft"};
    Label playerChipTxtRight{this, "playerChipTxtRight"};
    Label playerCardCountTxtLeft{this, "playerCardCountTxtLeft"};
    Label playerCardCountTxtRight{this, "playerCardCountTxtRight"};
    Node winGlow{this, "winGlow"};
    Particles winnerParticle{this, "winnerParticle"};
    Node giftBtn{this, "giftBtn"};
    Node chat{this, "chat"};
    Label chatText{this, "chatText"};
    Node bidSelectObj = optionalField("bidSelectObj");
    Task ring;
};

} // namespace zorvat
