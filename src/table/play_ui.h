#pragma once

#include "engine/engine.h"
#include "hub/cards.h"
#include "hub/json.h"
#include "login/dot_animation.h"

#include <span>

namespace zorvat {

class CardCell;
class CustomChatUI;
class GiftScreen;
class SPlayer;

/// The card table. It exists for the whole run and shows what the server says of the game.
/// Each group of operations has a file of its own, named beside it.
class PlayUI : public StandingScreen<PlayUI> {
public:
    using Cells = std::vector<Ref<CardCell>>;
    enum class Dots { Still, Moving };

    /// Starts the ring of the player with this id, and stops all others.
    static inline Event<const std::string&, Seconds> onTimerStart;

    // play_ui.cpp
    void OpenPlayUI(const std::string& name);
    void DisableScreen() const { node().setScale(0); }
    /// Forgets the table, with everything that was still under way on it.
    void ClearPlayTable();
    /// Forgets the round; the seats stay.
    void CleanPlay();
    void OnUIClick(std::string_view id);
    void showWaiting(std::string_view text, Dots dots = Dots::Still) const;
    void hideWaiting() const { waitingBox->node().hide(); }

    // play_ui_seats.cpp
    /// Empty when nobody sits there.
    Ref<SPlayer> seatAt(int si) const;
    Ref<SPlayer> seatOfPlayer(std::string_view id) const;
    Ref<SPlayer> localSeat() const;
    /// Ignores an entry whose seat is taken, or for which no place is left.
    void AddTablePlayerDetail(const Json& entry, int totalCount);
    static std::int64_t getSeatIndex(int si, int maxSeat);
    void adjustPlayerPositions(bool isjumped);
    void LeaveUser(const Json& data);
    void LeftUser(int si);

    // play_ui_round.cpp
    void StartRoundTIMER(int time);
    void enableBackBtn() const { backBtn.setInteractable(true); }
    /// Invites friends on a private table, and says `publicText` on any other.
    void showSearching(std::string_view publicText) const;
    void CollectBootAmount(const Json& seats);
    void UpdatePotValue(std::int64_t amount, bool isAnimate);
    void PlayerTurn(int seatIndex, double turnTime);

    // lobby/profile/profile_ui.cpp
    /// For other players only.
    void OpenProfile(const Json& data) const;

    // play_ui_deal.cpp
    void DealingCard(const Json& hands, bool isQuick);
    void UserSeeCard();
    void RearrangeUserCards(bool isQuick);

    // play_ui_hand.cpp
    /// The local player may throw now.
    bool isMyTurn() const { return isTurnOpen; }
    void setMyTurn(bool isOpen);
    void UpdateUserCards();
    void UserPickThrowCard(const std::string& cardName);
    void UserThrowCard(SPlayer& seat, const std::string& cardName);
    static bool isOnlySpade(std::span<CARD* const> cards);

    // play_ui_trick.cpp
    void OppPlayerThrowCard(SPlayer& seat, std::string_view cardName);
    void DirectShowDeckCard(const SPlayer& seat, std::string_view cardName);
    void PlayerHandWon();
    void PlayerSetCards(const Json& data);
    void UpdateWinnerFlags(const std::vector<int>& winners, bool isAnim) const;

    // chat/play_ui_chat.cpp
    void ReceivedChat(const Json& data) const;
    void ReceivedEmoji(const Json& data) const;
    void CustomChatMessageArrived(const Json& data) const;
    void clearUnreadCount() const;
    static void destroyCustomChat();

    // gifts/play_ui_gifts.cpp
    void SendGift(const Json& data);

    // invite/invite_ui.cpp
    void OpenInviteFriends(const Json& data) const;

    // lobby/buddies/buddy_req_cell.cpp
    /// Shows the request in the template of that index, or counts it when it cannot be shown now.
    static void AddBuddyRequestArrive(const Json& data, int index);

    // play_ui_result.cpp
    void WinnerDeclare(const Json& data, int timer);
    void GenerateBlastShower();
    void ClearBlastShower() const { ribbons.destroy(); }

    /// In the order they were seated.
    std::vector<Ref<SPlayer>> playersData;
    /// The local hand, from left to right.
    Cells UserCards;
    /// The backs that are being dealt to other seats.
    Cells allOpponentCards;
    /// The trick in the order it was thrown, and its views.
    std::vector<CARD*> TableDeckCardList;
    Cells _TableDeckCardlist;
    std::int64_t _tableAmount = 0;
    /// From the start of a deal until the first turn.
    bool isDistribution = false;
    std::string privateTableCode;
    Sprite DeckCardImg = Sprite::named("Backs/0");
    /// By finishing position.
    const std::vector<Sprite> WinnerSprites = Sprite::folder("Finish");
    /// By the index that all packs share.
    const std::vector<Sprite> emojis = Sprite::folder("Emoji");
    /// The seat anchors and trick slots of the current layout, by screen slot.
    std::vector<Node> _userRef;
    std::vector<Node> deckCardsRef;

    /// The parent of everything that opens in front of the table.
    Node popups{this, "popups"};
    Node publicPotValueBox{this, "publicPotValueBox"};
    Node privatePotValueBox{this, "privatePotValueBox"};
    Node centerChip{this, "centerChip"};
    Node deckNamePlat = optionalField("deckNamePlat");
    Button backBtn{this, "backBtn"};
    Button friendBtnObj{this, "friendBtnObj"};
    Button customChatBtnObj{this, "customChatBtnObj"};
    Button chatBtnObj{this, "chatBtnObj"};
    Button emojiBtnObj{this, "emojiBtnObj"};
    Label customChatCount{this, "customChatCount"};

private:
    struct Layout {
        std::vector<Node> seats;
        std::vector<Node> trick;
    };

    static constexpr double trickScale = 0.75;
    static constexpr std::string_view searchingText = "Searching for a players";

    void onCreate() override;
    void onAction(std::string_view id) override { OnUIClick(id); }

    void PlayDataUI() const;
    void applyCardBack();
    void ResetPlayers() const;
    static void ClearTableCards(Cells& cells);
    static bool canInviteFriends();
    void sharePrivateCode() const;

    Layout bindLayout(int count) const;
    /// Chooses the layout and gives every seat a slot in it.
    void assignSlots(int count, int wrap);
    void moveSeats(Seconds time);
    Vec2 placeOf(const SPlayer& seat) const;
    const Node& trickSlotOf(const SPlayer& seat) const;

    Sequence RoundTimerStart(int time);
    void CollectChip(const SPlayer& seat, std::int64_t amount, Seconds time) const;
    void ValueUpdateBoot(double value) const;
    const Label& potLabel() const;

    Ref<CardCell> createCard(CARD& card, const Node& parent, Vec2 worldPosition) const;
    void StartDistributeCard(bool isQuick);
    void dealCard(const SPlayer& seat, CARD& card, Seconds wait);
    void takeIntoHand(const Ref<CardCell>& cell);
    void ShowCards();

    /// Flies a face-up card to the seat's trick slot, and ends the seat's turn.
    void throwToTrick(SPlayer& seat, const Ref<CardCell>& cell, Seconds flight, Seconds shrink);
    void AddCardIn4Card(const SPlayer& seat, const Ref<CardCell>& cell);
    void updateHighCardList(CARD& card);
    void SetHighCardShadow() const;
    /// Hands over the trick's views, so that the next trick can begin while they leave.
    Cells takeTrick();
    Sequence sweep(Cells trick);
    Sequence pickUp(Cells trick);
    Sequence giveTrick(Cells trick, Vec2 target);

    /// Made, closed, when there is none.
    CustomChatUI& customChat() const;
    void resetTalk() const;
    void flyGift(const Sprite& gift, const SPlayer& sender, const Picture& target);
    static void OnGiftAnimCompleted(const Sprite& gift, const Picture& target);

    static void destroyResult();

    const std::array<Layout, 4> layouts{bindLayout(3), bindLayout(4), bindLayout(5), bindLayout(6)};
    Node userCardRef{this, "userCardRef"};
    /// The deck while dealing, and the discard pile after.
    Node deckCardRef{this, "deckCardRef"};
    std::vector<Picture> decksImgs = fields<Picture>("decksImgs");
    Node _playerParent{this, "_playerParent"};
    Node UserCardParent{this, "UserCardParent"};
    Node DeckcardParent{this, "DeckcardParent"};
    Node TempCardParent{this, "TempCardParent"};
    Attached<DotAnimation> waitingBox{this, "waitingBox"};
    Label holdOnLbl{this, "holdOnLbl"};
    Label tableAmountTxt{this, "tableAmountTxt"};
    Label privatetableAmountTxt{this, "privatetableAmountTxt"};
    Label privateTableTxt{this, "privateTableTxt"};
    Label maintenanceTxt{this, "maintenanceTxt"};
    Node PrivateTableCodeHolder{this, "PrivateTableCodeHolder"};
    Node publicTableBox{this, "publicTableBox"};
    Node privateTableBox{this, "privateTableBox"};
    Picture BG{this, "BG"};

    Ref<GiftScreen> giftScreenUI;
    Node ribbons;
    bool isTurnOpen = false;
    /// Everything timed that must not outlive the table it began on.
    TaskGroup tableTasks{this};
    Task _roundTimerRoutine;
    Task backBtnRelease;
    Task handReveal;
    Task potCount;
};

} // namespace zorvat
