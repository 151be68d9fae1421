/*
 * Plays the server's table events on PlayUI. A snapshot ("GT") rebuilds the table: openTable()
 * clears it, pot and seats are set, and restoreState() resumes the phase held in GS::playTableTst.
 * Single events then move the round on through countdown, boot, deal, turns, throws, tricks and
 * result. Those go through atTable(), which drops them when the player is elsewhere, while the
 * snapshot, play-again and leaving events have no such gate. Leaving ends in forgetTable(), which
 * the account handlers use too.
 */
#include "engine/core/qt_text.h"
#include "hub/dispatch/routes.h"
#include "hub/gs.h"
#include "lobby/alert/alert_ui.h"
#include "lobby/dashboard_ui.h"
#include "login/pre_loader.h"
#include "platform/ads/ads_manager.h"
#include "table/play_ui.h"
#include "table/result/win_ui.h"
#include "table/rules.h"
#include "table/s_player.h"
#include "table/winners.h"
#include "teams/rooms/vip_table_ui.h"

namespace zorvat {

namespace {

constexpr Seconds snapshotTimeout = 1.5s;
constexpr Seconds potGrowTime = 0.5s;
constexpr double defaultTurnTime = 30;
constexpr int longestSilentMessage = 15;
constexpr int leavingAdChance = 30;

void openTable(GS& gs, PlayUI& table, const Json& data) {
    PlayUI::destroyCustomChat();
    VipTableUI::dismiss();
    table.enableBackBtn();
    // A snapshot also ends a pending rejoin. The dispatcher clears this flag for "RJT" alone, and
    // the rejoin timer would otherwise open the lobby over the new table.
    gs.isRejoin = false;
    PreLoader::Inst->EnablePreloader(snapshotTimeout);
    gs.BgSfx.setMuted(true);

    // Clearing offers the invite button, which depends on the new table.
    gs._tableInfo = TableInfo(data);
    table.ClearPlayTable();
    GS::CustomeEvents("normal", {{"bootvalue", gs._tableInfo.boot_amount}});
    table.privateTableCode = checkSTRINGParseAndGetValue(data, "privateTableCode");
    gs.isPrivate = checkINTParseAndGetValue(data, "_ip") == 1;
    // Running tweens are stopped first, as they would go on scaling the boxes. Both are then
    // folded to height 0, so that showPot() unfolds just the one in use.
    table.publicPotValueBox.stopTweens();
    table.privatePotValueBox.stopTweens();
    table.publicPotValueBox.setScale({1, 0});
    table.privatePotValueBox.setScale({1, 0});
    if (!gs._tableInfo.teamId.empty())
        gs.SocketHandler_OnSocketEmit("disableTeamEventListeners");
    table.deckNamePlat.setActive(gs._tableInfo.deck == 2);
    DashboardUI::Inst->LoadSuccessPlay();
}

// Needs isPrivate and playTableTst from the current snapshot. With a phase set, the box stands
// open at once and restoreState() supplies the amount; without one it grows over half a second and
// shows the boot amount.
void showPot(const GS& gs, PlayUI& table) {
    const Node& potBox = gs.isPrivate ? table.privatePotValueBox : table.publicPotValueBox;
    if (!gs.playTableTst.empty())
        return potBox.setScale(1);
    potBox.tween().scale(1).over(potGrowTime);
    table.UpdatePotValue(gs._tableInfo.boot_amount, false);
}

void seatEverybody(GS& gs, PlayUI& table, std::span<const Json> players) {
    // The player's own seat is looked up in a separate pass, so it is known before the first
    // player is added, wherever the player stands in the list. It stays 0 if the player is not
    // listed.
    gs._myDetail.si = 0;
    for (const Json& entry : players) {
        if (entry.contains("si") && checkSTRINGParseAndGetValue(entry, "_id") == gs._myDetail._id)
            gs._myDetail.si = checkINTParseAndGetValue(entry, "si");
    }
    Log::info("players.Count :::::::::: {}", players.size());

    // On a public table with a phase set, seats are laid out for the active players: with ap 3 and
    // maxSeat 5, 3 is passed on. Otherwise it is 5.
    const bool onlyActive = isPublicTable(gs._tableInfo, gs.isPrivate) && !gs.playTableTst.empty();
    for (const Json& entry : players) {
        if (entry.contains("si"))
            table.AddTablePlayerDetail(entry, onlyActive ? gs._tableInfo.ap : gs._tableInfo.maxSeat);
    }
}

void restoreRound(PlayUI& table, const Json& data) {
    // The position in "ath" is the seat index. An entry with a "U" shows no card but still uses up
    // its index, so in a list of card, "U", card the last one belongs to seat 2.
    for (int si = 0; const std::string& card : textsOf(member(data, "ath"))) {
        if (const Ref<SPlayer> seat = table.seatAt(si++); seat && !contains(card, "U"))
            table.DirectShowDeckCard(*seat, card);
    }
    // The flag is true for hands restored from a snapshot and false for a fresh deal in onDeal().
    table.DealingCard(member(data, "pi"), true);
    table.PlayerTurn(checkINTParseAndGetValue(data, "tos"), checkFLOATParseAndGetValue(data, "Timer", defaultTurnTime));
    if (const auto winners = readWinners(data))
        table.UpdateWinnerFlags(*winners, false);
}

// Here "Timer" counts whole seconds and falls back to the configured NRT. With no winner in the
// snapshot, just the countdown runs.
void restoreResult(const GS& gs, PlayUI& table, const Json& data) {
    const int seconds = checkINTParseAndGetValue(data, "Timer", gs._config.NRT);
    if (data.contains("winniningObj"))
        table.WinnerDeclare(member(data, "winniningObj"), seconds);
    else
        table.StartRoundTIMER(seconds);
}

void restoreState(GS& gs, PlayUI& table, const Json& data) {
    const std::string& state = gs.playTableTst;
    table.friendBtnObj.hide();
    gs.DEALER_SI = checkINTParseAndGetValue(data, "cd");
    // Leaves before the pot is updated, since the result has its own display.
    if (state == TableState::result)
        return restoreResult(gs, table, data);

    table.UpdatePotValue(checkLONGParseAndGetValue(data, "pv"), false);
    if (state == TableState::dealing) {
        table.DealingCard(member(data, "pi"), true);
    } else if (state == TableState::playing) {
        restoreRound(table, data);
    } else if (state == TableState::countdown) {
        // A countdown with 1 second or less left is not started.
        if (const int seconds = checkINTParseAndGetValue(data, "Timer"); seconds > 1)
            table.StartRoundTIMER(seconds);
    }
}

void onSnapshot(const Message& message) {
    GS& gs = *GS::Inst;
    PlayUI& table = *PlayUI::Inst;
    openTable(gs, table, message.data);
    // Set after openTable() and before showPot() and seatEverybody(), which both choose their
    // layout by whether this is empty. An empty phase means the table is still waiting for
    // players.
    gs.playTableTst = checkSTRINGParseAndGetValue(message.data, "tst");
    showPot(gs, table);
    seatEverybody(gs, table, itemsOf(member(message.data, "pi")));
    if (gs.playTableTst.empty())
        table.showSearching("Searching for a player");
    else
        restoreState(gs, table, message.data);
}

void onPlayerJoined(PlayUI& table, const Json& data) {
    GS& gs = *GS::Inst;
    gs.PlaySFX(Sfx::Join);
    gs.playTableTst = checkSTRINGParseAndGetValue(data, "tst");
    // A join for a seat that is already filled adds nobody, but its phase has been taken over by
    // then.
    if (table.seatAt(checkINTParseAndGetValue(data, "si")))
        return;
    gs._tableInfo.ap = checkINTParseAndGetValue(data, "ap");
    table.AddTablePlayerDetail(data, gs._tableInfo.maxSeat);
}

void onCountdown(PlayUI& table, const Json& data) {
    table.friendBtnObj.hide();
    table.CleanPlay();
    // The last round's result window makes way for the new round, and the banner comes back only
    // if that window was open.
    if (WinUI::Inst) {
        WinUI::Inst->destroy();
        AdsManager::Inst->showBanner();
    }
    // Closes just an alert that is fully opaque, so one that is still fading is left alone.
    if (AlertUI::Inst->_BG.alpha() == 1)
        AlertUI::Inst->CloseAlert();
    GS::Inst->qId = checkSTRINGParseAndGetValue(data, "qid");
    table.StartRoundTIMER(checkINTParseAndGetValue(data, "rts"));
    for (const Button& button : {table.customChatBtnObj, table.chatBtnObj, table.emojiBtnObj})
        button.setActive(!table.playersData.empty());
    table.adjustPlayerPositions(checkBOOLParseAndGetValue(data, "isjumped"));
}

void onBootCollected(PlayUI& table, const Json& data) {
    GS& gs = *GS::Inst;
    table.friendBtnObj.hide();
    gs.qId = checkSTRINGParseAndGetValue(data, "qid");
    gs.DEALER_SI = checkINTParseAndGetValue(data, "cd");
    // The amount is stored before the collection starts, replacing the one from the snapshot.
    gs._tableInfo.boot_amount = checkLONGParseAndGetValue(data, "bv");
    table.CollectBootAmount(member(data, "s"));
}

void onDeal(PlayUI& table, const Json& data) {
    table.friendBtnObj.hide();
    // This event sets the phase itself instead of reading a "tst" from the message.
    GS::Inst->playTableTst = TableState::dealing;
    table.DealingCard(member(data, "s"), false);
}

void onTurn(PlayUI& table, const Json& data) {
    table.friendBtnObj.hide();
    table.PlayerTurn(checkINTParseAndGetValue(data, "nt"),
                     checkFLOATParseAndGetValue(data, "turnTime", defaultTurnTime));
}

void onCardThrown(PlayUI& table, const Json& data) {
    table.friendBtnObj.hide();
    // Input comes back before the seat is looked up, so a throw for an empty seat cannot leave the
    // screen blocked.
    Stage::setInputEnabled(true);
    Log::info("gameEventSystem ::::::::::::: True");

    const Ref<SPlayer> seat = table.seatAt(checkINTParseAndGetValue(data, "si"));
    if (!seat)
        return;
    const std::string card = checkSTRINGParseAndGetValue(data, "card");
    // The player's own throw flew when it was sent; only one that the server made is news.
    if (!seat->isLocalUser())
        table.OppPlayerThrowCard(*seat, card);
    else if (checkINTParseAndGetValue(data, "auto") == 1)
        table.UserThrowCard(*seat, card);
}

// Without readable winners the event changes nothing. It differs from onTrickTaken() in the last
// step, which needs no data from the message.
void onTrickDiscarded(PlayUI& table, const Json& data) {
    if (const auto winners = readWinners(data)) {
        table.UpdateWinnerFlags(*winners, true);
        table.PlayerHandWon();
    }
}

void onTrickTaken(PlayUI& table, const Json& data) {
    if (const auto winners = readWinners(data)) {
        table.UpdateWinnerFlags(*winners, true);
        table.PlayerSetCards(data);
    }
}

void onGameOver(PlayUI& table, const Json& data) { table.WinnerDeclare(data, GS::Inst->_config.NRT); }

void onTableMessage(PlayUI& table, const Json& data) {
    // A message with any other type, or with none, is shown as chat.
    if (checkSTRINGParseAndGetValue(data, "type") == "emoji")
        table.ReceivedEmoji(data);
    else
        table.ReceivedChat(data);
}

void onTypedMessage(PlayUI& table, const Json& data) {
    if (GS::Inst->isCustomChat)
        table.CustomChatMessageArrived(data);
}

void onGift(PlayUI& table, const Json& data) { table.SendGift(data); }

void onPlayAgain(const Message& message) {
    // Not bound to the table state: an open result window is what counts.
    if (WinUI::Inst)
        WinUI::Inst->updatePlayAgain(message.data);
}

bool isAtTable() { return GS::Inst->currentState == UIState::Play; }

void returnToLobby() {
    forgetTable();
    GS::OpenScreenUI("Dashboard");
}

// For another player, just the seat is cleared, and only at the table. For the player's own
// leaving, the new balance is stored before the lobby opens.
void onPlayerLeft(const Message& message) {
    PlayerDetail& me = GS::Inst->_myDetail;
    const bool isMe = checkSTRINGParseAndGetValue(message.data, "uid") == me._id;
    Log::info("_id.Equals(_myDetail._id) :::::::: {}", isMe ? "True" : "False");
    Log::info("WinUI.Inst ::::::: {}", WinUI::Inst ? WinUI::Inst->className() : "");
    if (!isMe) {
        if (isAtTable())
            PlayUI::Inst->LeaveUser(message.data);
        return;
    }

    AdsManager::Inst->ADMOB_BannerVisibility(false, true);
    me.chips = checkLONGParseAndGetValue(message.data, "chips");
    // A text of 15 units stays silent and one of 16 is shown. The default "Nil" is therefore never
    // shown.
    if (toQt(message.text).size() > longestSilentMessage)
        GS::ShowToastMsg(message.text, 4);
    returnToLobby();
    // Drawn after the return to the lobby, and skipped if the state is still Play. A draw of 29
    // shows the ad and 30 does not.
    if (Chance::range(0, 100) < leavingAdChance && !isAtTable())
        AdsManager::Inst->showInterstitialAd();
}

/// Drops an event that was still on its way when the player left the table.
template <void (*handle)(PlayUI&, const Json&)>
void atTable(const Message& message) {
    // PlayUI is passed in here, so the handlers behind this gate need no state check of their own.
    if (isAtTable())
        handle(*PlayUI::Inst, message.data);
}

constexpr Route routes[] = {
    {"GT", onSnapshot},
    {"JT", atTable<onPlayerJoined>},
    {"RTS", atTable<onCountdown>},
    {"CBV", atTable<onBootCollected>},
    {"SDC", atTable<onDeal>},
    {"UTS", atTable<onTurn>},
    {"throwCard", atTable<onCardThrown>},
    {"handWon", atTable<onTrickDiscarded>},
    {"setCards", atTable<onTrickTaken>},
    {"userWinner", atTable<onGameOver>},
    {"sendMsg", atTable<onTableMessage>},
    {"sendCustomMsg", atTable<onTypedMessage>},
    {"buyGift", atTable<onGift>},
    {"playAgain", onPlayAgain},
    {"leaveTable", onPlayerLeft},
    {"leaveRoom", [](const Message&) { returnToLobby(); }},
};

} // namespace

void forgetTable(bool keepAlert) {
    // Undoes the mute from openTable(), but only for a player who has music switched on.
    GS::Inst->BgSfx.setMuted(!GS::Inst->isMusic);
    PlayUI::Inst->ClearPlayTable();
    if (!keepAlert)
        AlertUI::Inst->CloseAlert();
}

Routes tableRoutes() { return routes; }

} // namespace zorvat
