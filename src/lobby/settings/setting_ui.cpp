/*
 * Drives the settings panel, a lasting node that is hidden by scaling it to 0 instead of being
 * destroyed. InitUI refreshes texts, switches and rows from the hub before it opens the panel.
 * Presses arrive in onAction; the switches change flags of the hub and are then redrawn from them.
 * Each way of closing ends in directClose, after the pop-out or at once when another popup takes
 * over, and that collapses the node and restores its place among its siblings.
 */
#include "lobby/settings/setting_ui.h"

#include "device/address_opener.h"
#include "engine/core/qt_text.h"
#include "hub/gs.h"
#include "hub/product.h"
#include "lobby/pages/web_view_ui.h"
#include "lobby/settings/feedback_ui.h"
#include "login/login_ui.h"
#include "platform/ads/ads_manager.h"

namespace zorvat {

namespace {

constexpr std::size_t shownIdLength = 16;
constexpr std::string_view tableStyleKey = "tableSelect";

// Indexes into accountLoginRow, so this order must match that of the template's nodes; at() throws
// if the list is too short.
enum AccountRow { Current, Social, Google, Apple };

bool isAtTable() { return GS::Inst->currentState == UIState::Play; }

void flip(bool& flag) { flag = !flag; }

void openFeedback(const Node& parent) { create<FeedbackUI>(parent); }

void openMoreGames(const Node& parent) { GS::Inst->OpenMoreGames(parent); }

void openPrivacy(const Node& parent) {
    const std::string& host = GS::Inst->deployment.privacyHost;
    create<WebViewUI>(parent)->init("Privacy Policy", host.empty() ? "" : host + "/home/privacy");
}

} // namespace

void SettingUI::onCreate() {
    const std::vector<Node> siblings = node().parent().children();
    // Taken before any bringToFront call of this screen, since returnToPlace uses it to restore
    // the order.
    childIndex = static_cast<std::size_t>(std::ranges::find(siblings, node()) - siblings.begin());
    tableSet(Settings::getInt(tableStyleKey));
    node().setScale(0);
}

void SettingUI::InitUI(bool isSiblingChange) {
    AdsManager::Inst->hideBanner();
    // An id shorter than 16 characters is shown whole, as substr stops at the end of the string.
    version.setText(
        fmt::format("#game-id:{} #version: {}", GS::Inst->_myDetail._id.substr(0, shownIdLength), Product::version));
    GS::CustomeEvents("Settings");
    if (isSiblingChange)
        node().bringToFront();
    node().setScale(1);
    showSwitches();
    showRows();
    OpenScreen(true);
}

void SettingUI::showSwitches() const {
    const GS& gs = *GS::Inst;
    customChatOnOff.setOn(gs.isCustomChat);
    SoundOnOff.setOn(gs.isSound);
    VibrateOnOff.setOn(gs.isVibrate);
    musicOnOff.setOn(gs.isMusic);
}

void SettingUI::showRows() const {
    // Logging out and the account rows belong to the lobby, the chat switch to the table; a
    // network already in use for the session gets no row.
    const bool inLobby = !isAtTable();
    const GameSession session = GS::Inst->session;
    logOutPanel.setActive(inLobby);
    ChatObj.setActive(!inLobby);
    accountLoginRow.at(Current).setActive(inLobby);
    accountLoginRow.at(Social).setActive(inLobby && session != GameSession::fb);
    accountLoginRow.at(Google).setActive(inLobby && session != GameSession::gmail);
    accountLoginRow.at(Apple).hide();
}

void SettingUI::OpenScreen(bool isEnable) {
    if (isEnable) {
        scrollbar.scrollToStart();
        motion.popIn();
    } else if (node().visible()) {
        // AutoLogin asks for closing without knowing whether the panel is open, so one that is not
        // visible neither clicks nor starts a pop-out.
        playClick();
        motion.popOut([this] { CloseScreen(); });
    }
}

void SettingUI::onAction(std::string_view id) {
    // With resetTap set no flag changes, and the redraw puts a tapped toggle back to its flag.
    // Otherwise an id made of digits is a table style.
    if (resetTap)
        showSwitches();
    else if (const auto style = parseDigits(id))
        OnTableSelection(*style);
    else if (id == "email")
        SendEmail();
    else
        OnSettingBtnClick(id);
}

void SettingUI::OnSettingBtnClick(std::string_view id) {
    playClick();
    GS& gs = *GS::Inst;
    if (id == "sound") {
        flip(gs.isSound);
    } else if (id == "vibrate") {
        flip(gs.isVibrate);
    } else if (id == "chat") {
        flip(gs.isCustomChat);
    } else if (id == "music") {
        toggleMusic();
    } else if (id == "logout") {
        OpenScreen(false);
        LoginUI::Inst->showLoginUI();
    } else if (id == "close") {
        OpenScreen(false);
    } else if (id == "feedback") {
        openPopup(openFeedback);
    } else if (id == "moregames") {
        openPopup(openMoreGames);
    } else if (id == "privacy") {
        openPopup(openPrivacy);
    } else if (id == "rules") {
        openPopup(WebViewUI::openRules);
    } else {
        Component::onAction(id);
    }
    // Also runs after presses that changed no flag, so that the toggles keep matching the hub.
    showSwitches();
}

void SettingUI::toggleMusic() {
    GS& gs = *GS::Inst;
    flip(gs.isMusic);
    gs.BgSfx.setMuted(!gs.isMusic);
    if (gs.isMusic)
        gs.BgSfx.loop("music");
}

void SettingUI::openPopup(void (*open)(const Node& parent)) {
    // Must be set before directClose, which reads it to skip the ad. The new popup goes under the
    // parent, not under this node, which is about to shrink to 0.
    clickedOnPopup = true;
    open(node().parent());
    directClose();
}

void SettingUI::OnTableSelection(int x) {
    playClick();
    tableSet(x);
    Settings::set(tableStyleKey, x);
    Settings::save();
}

void SettingUI::tableSet(int x) const {
    // With x = 2 only the third marker is lit; an x beyond the list lights none.
    for (int index = 0; const Node& marker : tableSelection)
        marker.setActive(index++ == x);
}

void SettingUI::SendEmail() {
    const std::string& address = GS::Inst->deployment.supportEmail;
    if (address.empty())
        return;
    // Escaping keeps spaces and reserved characters of the product name from breaking the query; a
    // space becomes %20.
    AddressOpener::Inst->open(fmt::format("mailto:{}?subject={}&body={}", address,
                                          MyEscapeURL(fmt::format("{} Feedback", Product::name)),
                                          MyEscapeURL(fmt::format("{}-{} Feedback", Product::name, Product::version))));
}

std::string SettingUI::MyEscapeURL(std::string_view text) {
    return toQt(text).toUtf8().toPercentEncoding().toStdString();
}

void SettingUI::CloseScreen() {
    // Undoes InitUI's hiding of the banner, at a table only. The openPopup route calls directClose
    // and skips this.
    if (isAtTable())
        AdsManager::Inst->showBanner();
    directClose();
}

void SettingUI::directClose() {
    // Stopped first, since a tween still running could overwrite the scale set next.
    popUp.stopTweens();
    popUp.setScale(0);
    _UI.setAlpha(0);
    node().setScale(0);
    returnToPlace();
    if (!clickedOnPopup)
        GS::Inst->showAd(GS::Inst->_myDetail.adsPanel.settings);
}

void SettingUI::returnToPlace() const {
    // Raises, in order, each sibling that belongs above this node. With childIndex 2, the raised
    // order A B C S (S being this node) gives the others A B C; raising C alone restores A B S C.
    std::vector<Node> others = node().parent().children();
    std::erase(others, node());
    for (std::size_t index = childIndex; index < others.size(); ++index)
        others[index].bringToFront();
}

} // namespace zorvat
