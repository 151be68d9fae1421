/*
 * Runs the typed chat panel and its history of bubbles. Being open is a matter of scale: InitUI
 * sets it to 1, and CloseScreen puts it back to 0 once the slide out has ended. Sent text goes to
 * the server without a bubble being added here; bubbles come from messageArrived, which also works
 * while the panel is closed.
 */
#include "table/chat/custom_chat_ui.h"

#include "engine/core/qt_text.h"
#include "hub/gs.h"
#include "platform/ads/ads_manager.h"
#include "table/play_ui.h"
#include "table/s_player.h"

#include <QDateTime>
#include <QLocale>

namespace zorvat {

namespace {

constexpr PopupTiming slide{.fade = 0.5s, .fadeEase = Ease::OutExpo, .panel = 0.5s, .delay = 0s};

/// ISO 8601 or the device's own format. Without a zone it is local time.
std::optional<DateTime> readSendingTime(std::string_view text) {
    QDateTime date = QDateTime::fromString(toQt(text), Qt::ISODateWithMs);
    if (!date.isValid())
        date = QLocale::system().toDateTime(toQt(text), QLocale::ShortFormat);
    // Text that fits neither format gives no time, and the bubble then shows the message alone.
    if (!date.isValid())
        return std::nullopt;
    return DateTime(std::chrono::milliseconds(date.toMSecsSinceEpoch()));
}

std::string onOneLine(std::string text) {
    // The pair goes first, so that "a\r\nb" becomes "a b" with one space and not two.
    for (const std::string_view lineBreak : {"\r\n", "\r", "\n"})
        text = replaceAll(std::move(text), lineBreak, " ");
    return text;
}

} // namespace

void CustomChatUI::onCreate() {
    // Scaled to 0 rather than hidden, which is what isOpen reads.
    node().setScale(0);
    chatInputField.onSubmit([this] { OnUIBtnClick("onChatSend"); });
}

void CustomChatUI::InitUI() {
    PlayUI::Inst->clearUnreadCount();
    GS::CustomeEvents("ChatUI");
    AdsManager::Inst->hideBanner();
    node().setScale(1);
    node().bringToFront();
    panelRect.setInteractable(true);
    customChatOnOff.setOn(GS::Inst->isCustomChat);
    motion.slideIn(Side::Right, slide);
    container.scrollToEnd();
}

void CustomChatUI::OnUIBtnClick(std::string_view id) {
    playClick();
    if (id == "chat") {
        // The setting in GS is what counts, and the toggle is only redrawn from it.
        GS::Inst->isCustomChat = !GS::Inst->isCustomChat;
        customChatOnOff.setOn(GS::Inst->isCustomChat);
    } else if (id == "close") {
        CloseUI();
    } else if (id == "onChatSend") {
        sendInput();
    } else {
        Component::onAction(id);
    }
}

void CustomChatUI::sendInput() const {
    const std::string text = chatInputField.text();
    if (text.empty())
        return;
    GS::Inst->SocketHandler_OnSocketEmit("sendCustomMsg", {{"msg", onOneLine(text)}});
    chatInputField.setText("");
}

void CustomChatUI::CloseUI() {
    // This also takes the keyboard away from the input.
    panelRect.setInteractable(false);
    // The scale stays 1 during the slide, so isOpen still answers true until CloseScreen runs.
    motion.slideOut(
        Side::Right, [this] { CloseScreen(); }, slide);
}

void CustomChatUI::CloseScreen() const {
    node().setScale(0);
    AdsManager::Inst->showBanner();
}

void CustomChatUI::messageArrived(const Json& data) const {
    const std::string msg = checkSTRINGParseAndGetValue(data, "msg");
    // Trimming only decides whether there is anything to show; the bubble gets the text as it
    // came.
    if (trimmed(msg).empty())
        return;
    create<ChatBubble>(container.content())
        ->fill(checkSTRINGParseAndGetValue(data, "userId"), msg, checkSTRINGParseAndGetValue(data, "time"));
    container.scrollToEnd();
}

void ChatBubble::fill(const std::string& userId, const std::string& msg, std::string_view time) const {
    node().set("mine", userId == GS::Inst->_myDetail._id);
    if (const auto sent = readSendingTime(time))
        text.setMarkup(Markup("{} \n<size=16><i>{}</i></size>", msg, GS::GetTimeElapsedString(*sent)));
    else
        text.setText(msg);

    // A sender who no longer has a seat gets no picture loaded, but the message still shows.
    if (const Ref<SPlayer> seat = PlayUI::Inst->seatOfPlayer(userId))
        picture->LoadIMG(seat->_player.profilePicUrl, seat->_player.isRobo);
}

} // namespace zorvat
