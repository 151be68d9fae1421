/*
 * Opens, closes and clears the card table and answers its buttons. Screen changes arrive through
 * GS::OnOpenUI: a name other than "PlayUI" scales the table to zero, so the object goes on
 * listening while out of sight. Opening refreshes labels, boxes and card backs from GS but leaves
 * seats and cards alone; ClearPlayTable drops those, and runs CleanPlay for the round as part of
 * it. Both work on the lists that the seat, deal and trick operations fill.
 */
#include "table/play_ui.h"

#include "hub/gs.h"
#include "lobby/alert/alert_ui.h"
#include "lobby/dashboard_ui.h"
#include "lobby/notices/welcome_popup.h"
#include "lobby/settings/setting_ui.h"
#include "login/maintenance_ui.h"
#include "platform/ads/ads_manager.h"
#include "table/card_cell.h"
#include "table/chat/chat_ui.h"
#include "table/chat/custom_chat_ui.h"
#include "table/chat/emoji_ui.h"
#include "table/gifts/gift_screen.h"
#include "table/s_player.h"

namespace zorvat {

namespace {

constexpr std::size_t fewestSeatsForScores = 4;

} // namespace

void PlayUI::onCreate() {
    DisableScreen();
    giftScreenUI = create<GiftScreen>(popups);
    listen(GS::OnOpenUI, [this](const std::string& name) { OpenPlayUI(name); });
    // A refused throw is never echoed. The errors of other requests leave the throw waiting.
    listen(GS::OnErrorReply, [](const std::string& event) {
        if (event == "throwCard")
            Stage::setInputEnabled(true);
    });
    listen(MaintenanceUI::onNotice, [this](std::string_view text) { maintenanceTxt.setText(text); });
}

void PlayUI::OpenPlayUI(const std::string& name) {
    // Whichever screen comes, no throw is awaited any more.
    Stage::setInputEnabled(true);
    if (name != "PlayUI")
        return DisableScreen();

    DashboardUI::Inst->EnableDisableCircleAnim(false);
    node().setScale(1);
    GS::Inst->currentState = UIState::Play;
    holdOnLbl.parent().hide();
    hideWaiting();
    PlayDataUI();
    giftScreenUI->ResetScroller();
    // The exchange reads the flag and lowers it in one step, so later openings bring no welcome
    // popup until something sets isNew again.
    if (std::exchange(GS::Inst->isNew, false))
        create<WelcomePopup>(node());
    AdsManager::Inst->ADMOB_ShowBanner(BannerPosition::TopRight);
    applyCardBack();
}

void PlayUI::PlayDataUI() const {
    const bool isPrivate = GS::Inst->isPrivate;
    BG.setSprite(Sprite::named(isPrivate ? "Tables/private" : "Tables/public"));
    publicTableBox.setActive(!isPrivate);
    privateTableBox.setActive(isPrivate);
    tableAmountTxt.setText("");
    privatetableAmountTxt.setText("");
    PrivateTableCodeHolder.setActive(!privateTableCode.empty());
    privateTableTxt.setText(privateTableCode);
}

void PlayUI::applyCardBack() {
    // A negative selection leaves DeckCardImg and the deck pictures as they were. Otherwise the
    // new back also goes to cells that createCard makes later; cells already on the table are not
    // touched here.
    if (GS::Inst->_myDetail.selectedDeckCard < 0)
        return;
    DeckCardImg = GS::Inst->defaultDeckCard;
    for (const Picture& back : decksImgs)
        back.setSprite(DeckCardImg);
}

void PlayUI::showWaiting(std::string_view text, Dots dots) const {
    // The dots are stopped before the text changes and restarted only for Dots::Moving, so the
    // animation of the last message cannot run on over a still one. LeftUser reads isAnim later to
    // keep the dots as they were.
    waitingBox->disable();
    waitingBox->node().show();
    waitingBox->dotsText.setText(text);
    waitingBox->isAnim = dots == Dots::Moving;
    if (waitingBox->isAnim)
        waitingBox->enable();
}

bool PlayUI::canInviteFriends() { return GS::Inst->_myDetail.friendsCount > 0 && GS::Inst->_tableInfo.teamId.empty(); }

void PlayUI::ClearPlayTable() {
    destroyResult();
    // Ends the countdown, the pending reveal, the pot count and a leaving trick before the seats
    // and cells they work on are destroyed.
    tableTasks.cancelAll();
    waitingBox->disable();
    deckCardRef.setScale(0);
    GS::Inst->playTableTst.clear();
    hideWaiting();
    friendBtnObj.setActive(canInviteFriends());
    for (const Node& anchor : _userRef)
        anchor.hide();

    // Chips in flight go with their seats, and a trick on its way out with its parent's children.
    _playerParent.destroyChildren();
    playersData.clear();
    UpdatePotValue(0, false);
    CleanPlay();
    // CleanPlay cannot reach the cells of a leaving trick, because takeTrick has already moved
    // them out of _TableDeckCardlist.
    DeckcardParent.destroyChildren();
    resetTalk();
    deckNamePlat.hide();
}

void PlayUI::CleanPlay() {
    clearUnreadCount();
    ClearTableCards(UserCards);
    ClearTableCards(allOpponentCards);
    ClearTableCards(_TableDeckCardlist);
    // These are bare pointers: clearing the list forgets the trick without destroying any CARD.
    TableDeckCardList.clear();
    setMyTurn(false);
    _tableAmount = 0;
    holdOnLbl.parent().hide();
    ResetPlayers();
}

void PlayUI::ResetPlayers() const {
    for (const auto& seat : playersData)
        seat->Clear_ResetPlayer();
}

void PlayUI::ClearTableCards(Cells& cells) {
    // The list is emptied before the first cell is destroyed, so whatever runs during destroy()
    // finds no dying cell in it.
    for (const auto& cell : std::exchange(cells, {}))
        cell->destroy();
}

void PlayUI::OnUIClick(std::string_view id) {
    playClick();
    if (id == "invite")
        GS::Inst->SocketHandler_OnSocketEmit("buddyListForWatch");
    else if (id == "emoji")
        create<EmojiUI>(popups)->InitUI();
    else if (id == "chat")
        create<ChatUI>(popups)->InitUI();
    else if (id == "customChat")
        customChat().InitUI();
    else if (id == "back")
        AlertUI::Inst->InitTableExitAlert();
    else if (id == "setting")
        SettingUI::Inst->InitUI(false);
    else if (id == "private")
        sharePrivateCode();
    else if (id != "score")
        Component::onAction(id);
    else if (playersData.size() < fewestSeatsForScores)
        GS::ShowToastMsg("Not enough data to show!", 2);
}

void PlayUI::sharePrivateCode() const {
    const GS& gs = *GS::Inst;
    GS::CopyToClipboard(privateTableCode);
    GS::ShowToastMsg("Private code coppied", 2);
    gs.share(fmt::format("Hey, Let's go! Use my private table code '{}' and come on the game to play a private table "
                         "on {} boot amount. If you had not installed yet then go to play store and download now! "
                         "You can download that Zorvat Multiplayer from {}",
                         privateTableCode, GS::FormatNumber(gs._tableInfo.boot_amount), gs.getShareRateUrl()));
}

} // namespace zorvat
