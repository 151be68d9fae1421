/*
 * Turns account replies into client state. A login reply fills GS::_myDetail, the bonus and
 * session fields and the saved settings, then either asks for the player's table again or opens
 * the lobby. GS::rejoining and GS::isRejoin carry that rejoin across handlers: the login starts
 * it, and a "RJT" reply, an error for "RJT", the timeout or a later login without a table ends it.
 * The other handlers take the player back to the login screen, switch the maintenance timer and
 * give thanks for a review.
 */
#include "device/device_info.h"
#include "hub/dispatch/routes.h"
#include "hub/gs.h"
#include "hub/product.h"
#include "lobby/alert/alert_ui.h"
#include "lobby/dashboard_ui.h"
#include "lobby/settings/setting_ui.h"
#include "login/auto_login.h"
#include "login/login_ui.h"
#include "login/network_pre_loader.h"
#include "login/pre_loader.h"
#include "net/link.h"
#include "net/socket_handler.h"
#include "platform/ads/in_app_manager.h"
#include "platform/store/in_app_update_manager.h"
#include "rewards/bonus/daily_bonus_ui.h"
#include "rewards/timer_controller.h"
#include "teams/rooms/vip_table_ui.h"

namespace zorvat {

namespace {

void readPlayer(PlayerDetail& me, const Json& data) {
    me._id = checkSTRINGParseAndGetValue(data, "_id");
    me.username = checkSTRINGParseAndGetValue(data, "userName");
    me.email = checkSTRINGParseAndGetValue(data, "email");
    me.chips = checkLONGParseAndGetValue(data, "chips");
    me.profilePicUrl = checkSTRINGParseAndGetValue(data, "pp");
    // A missing index becomes -1, which is no list position, whereas 0 would mean the first card
    // back.
    me.selectedDeckCard = checkINTParseAndGetValue(data, "selectedDeckCard", -1);
    // A negative count is raised to 0, so -2 from the server is stored as 0.
    me.pendingFRequestCount = std::max(0, checkINTParseAndGetValue(data, "pendingFRequestCount"));
    me.collect2xBonusProb = checkINTParseAndGetValue(data, "collect2xBonusProb", 50);
    me.facebook_id = checkSTRINGParseAndGetValue(data, "fid");
    me.apple_id = checkSTRINGParseAndGetValue(data, "aid");
    me.google_id = checkSTRINGParseAndGetValue(data, "gid");

    // Without "friends" the earlier list and count both stay. With it the count is taken from the
    // list, so the two agree.
    if (data.contains("friends")) {
        me.myFriends = textsOf(member(data, "friends"));
        me.friendsCount = static_cast<int>(me.myFriends.size());
    }
}

// Relies on selectedDeckCard, so readPlayer() has to run first. A reply without "deckCards" keeps
// the backs already known, and the chosen one is still looked up among them.
void readCardBacks(GS& gs, const Json& data) {
    std::vector<DeckCards>& backs = gs._myDetail.deckCards;
    if (data.contains("deckCards")) {
        backs.clear();
        for (const Json& entry : itemsOf(member(data, "deckCards"))) {
            if (!entry.is_null())
                backs.emplace_back(entry);
        }
    }
    if (const DeckCards* chosen = entryAt(backs, gs._myDetail.selectedDeckCard))
        gs.start(gs.DownloadDeckCard(chosen->img));
}

void readAdFlags(PlayerDetail& me, const Json& data) {
    // If no panel can be read from "adV", the one already held stays.
    me.adsPanel = Adv::read(member(data, "adV")).value_or(me.adsPanel);
    // Without "ad" neither flag is touched. With it, a missing "iOnly" counts as true.
    if (!data.contains("ad"))
        return;
    me.ad = checkBOOLParseAndGetValue(data, "ad", true);
    me.iOnly = checkBOOLParseAndGetValue(data, "iOnly", true);
    // Only the change to no ads is written: a reply with "ad" true leaves the stored "ADS" setting
    // as it is.
    if (InAppManager::Inst->isAdsVisible() && !me.ad) {
        Settings::set("ADS", "NO");
        Settings::save();
    }
}

void readProgress(GS& gs, const Json& data) {
    gs.isNew = checkBOOLParseAndGetValue(data, "new");
    // Replaces the whole record, so a chips amount left by an earlier "levelBonus" event is reset
    // too.
    gs.levelBonus = {.level = checkINTParseAndGetValue(data, "level"), .xp = checkINTParseAndGetValue(data, "xp")};
    gs.collectTimerBonusIndex = checkINTParseAndGetValue(data, "collectTimerBonusIndex");
    if (data.contains("bonus")) {
        gs.isDailyBonus = true;
        gs.setPendingBonus(member(data, "bonus"));
    }

    // Emptied first, because a second login in the same run would otherwise list each avatar
    // twice. Entries that parseDigits() cannot read are skipped.
    gs.PurchasedAvatarList.clear();
    for (const Json& item : itemsOf(member(data, "avatars"))) {
        if (const auto id = parseDigits(toText(item)))
            gs.PurchasedAvatarList.push_back(*id);
    }
}

// Copies the identity out of _myDetail, so it must follow readPlayer(). Each kind has its own
// setting names, and a kind that is not listed here becomes a guest session, for which no identity
// is stored.
void storeSession(GS& gs, std::string_view kind) {
    const PlayerDetail& me = gs._myDetail;
    if (kind == "fb") {
        gs.session = GameSession::fb;
        Settings::set("_un", me.username);
        Settings::set("_email", me.email);
        Settings::set("_fid", me.facebook_id);
    } else if (kind == "gmail") {
        gs.session = GameSession::gmail;
        Settings::set("gid", me.google_id);
        Settings::set("gun", me.username);
        Settings::set("gemail", me.email);
        Settings::set("gpp", me.profilePicUrl);
    } else if (kind == "apple") {
        gs.session = GameSession::apple;
        Settings::set("apple_id", me.apple_id);
        Settings::set("apple_un", me.username);
        Settings::set("apple_email", me.email);
    } else {
        gs.session = GameSession::Guest;
    }
    // The enum's number is what gets stored, so reordering GameSession would change the meaning of
    // settings that are already saved.
    Settings::set("session", static_cast<int>(gs.session));
}

void reportLogin(const std::string& playerId) {
    const DeviceInfo& device = *DeviceInfo::Inst;
    GS::CustomeEvents("GAME_LOGIN", {{"game-id", playerId},
                                     {"game-version", Product::version},
                                     {"game-os", device.operatingSystem()},
                                     {"game-orvix-version", device.engineVersion()},
                                     {"game-deviceModel", device.model()},
                                     {"game-deviceName", device.name()},
                                     {"game-deviceType", device.type()}});
}

/// In place of a table that is gone, as a restart of the server ends it: nothing of it may stay over the lobby,
/// but an alert that says why stays. A rejoin still pending ends.
void openLobby(bool keepAlert = false) {
    GS::Inst->rejoining.cancelAll();
    // While this flag is set, the dispatcher leaves the busy overlay up for replies other than
    // "RJT".
    GS::Inst->isRejoin = false;
    if (GS::Inst->currentState == UIState::Play)
        forgetTable(keepAlert);
    DashboardUI::checkNotificationData();
    LoginUI::Inst->LoadSuccessDashboard();
}

/// A refused "RJT", or none in the busy overlay's time over a link that stayed usable, opens the lobby. Over a
/// link that has gone, the re-login's reply decides.
void awaitRejoin(GS& gs, const std::string& tbid) {
    // A second login may arrive while a rejoin is pending. Its old timer and listener must go, or
    // they could end the new wait early.
    gs.rejoining.cancelAll();
    gs.isRejoin = true;
    gs.request("RJT", {{"_id", gs._myDetail._id}, {"tbid", tbid}});
    gs.rejoining.after(PreLoader::requestTimeout, [] {
        // The dispatcher clears isRejoin on a "RJT" reply and openTable() does so on a snapshot,
        // so a timer that fires after either of them leaves the table alone.
        if (GS::Inst->isRejoin && SocketHandler::Inst->isLinkUsable())
            openLobby();
    });
    // The dispatcher shows the error text before it raises OnErrorReply, so the alert is already
    // up here and has to survive the clearing of the table.
    gs.rejoining.listen(GS::OnErrorReply, [](const std::string& event) {
        if (event == "RJT")
            openLobby(/*keepAlert=*/true);
    });
}

// Stops the timer and the listener. The flag isRejoin needs no reset here, since the dispatcher
// cleared it before calling this handler.
void onRejoined(const Message&) {
    GS::Inst->rejoining.cancelAll();
    LoginUI::Inst->LoadSuccessDashboard();
}

void onLogin(const Message& message) {
    GS& gs = *GS::Inst;
    const Json& data = message.data;

    VipTableUI::dismiss();
    LoginUI::Inst->splashUI.setScale(0);
    InAppUpdateManager::Inst->CheckForAppUpdate();
    // A throw that the old link lost is never echoed.
    Stage::setInputEnabled(true);
    gs.isSocketDisconnect = gs.onceTry = gs.isReloginCalled = false;
    // The token comes from the envelope, not from "data" like the player's fields.
    gs._tmpToken = checkSTRINGParseAndGetValue(message.whole, "token");
    Log::mask(gs._tmpToken);

    // The player comes first, because the card backs need the chosen index and the session needs
    // the names and ids read here.
    readPlayer(gs._myDetail, data);
    readCardBacks(gs, data);
    readAdFlags(gs._myDetail, data);
    readProgress(gs, data);
    storeSession(gs, checkSTRINGParseAndGetValue(data, "ult", "guest"));
    TimerController::Inst->InitTimer(checkLONGParseAndGetValue(data, "remainingTimeSec"));
    DashboardUI::Inst->DashboardDataUI();

    AutoLogin::Inst->loggedIn();
    if (const std::string tbid = checkSTRINGParseAndGetValue(data, "tbid"); !tbid.empty()) {
        awaitRejoin(gs, tbid);
    } else {
        // Also ends a rejoin that an earlier reply asked for: its table has gone.
        openLobby();
    }
    // The flag can still be set from before although this reply brings no "bonus". The window then
    // opens marked as credited.
    if (gs.isDailyBonus) {
        DailyBonusUI::open();
        if (!data.contains("bonus"))
            DailyBonusUI::Inst->markCredited();
    }
    reportLogin(gs._myDetail._id);
}

// Answers both "multiLogin" and "userLogout". The link is closed last, after the login screen is
// open and the removal of "remember" has been saved.
void onLoggedOut(const Message& message) {
    AlertUI::Inst->InitAlert(checkSTRINGParseAndGetValue(message.whole, "message"));
    SettingUI::Inst->OpenScreen(false);
    GS::OpenScreenUI("LoginUI");
    GS::Inst->start(NetworkPreLoader::Inst->TemporaryHideIcon());
    Settings::remove("remember");
    Settings::save();
    Link::Inst->close();
}

void onMaintenanceChanged(const Message& message) {
    GS& gs = *GS::Inst;
    // The new settings must be taken over first, because MMSFLAG below is read from them.
    gs._config.updateMMConfig(message.data);
    if (gs._config.MMSFLAG)
        gs.startMaintananceTimer();
    else
        gs.stopMaintananceTimer();
}

void onReviewed(const Message&) {
    constexpr int toastDuration = 2;
    GS::ShowToastMsg("Thank you for rate us!", toastDuration);
}

constexpr Route routes[] = {
    {"GAME_LOGIN", onLogin},        {"RJT", onRejoined},
    {"multiLogin", onLoggedOut},    {"userLogout", onLoggedOut},
    {"MMOF", onMaintenanceChanged}, {"userReview", onReviewed},
};

} // namespace

Routes accountRoutes() { return routes; }

} // namespace zorvat
