/*
 * Runs the support chat: it shows the messages the hub already holds, posts new ones and closes
 * itself. Opening adds a row per stored message, scrolls to the end and slides the panel in.
 * Sending posts the form but adds no row; that is left to showSent, which gets the message as a
 * record. Closing goes through OpenScreen(false), whose slide-out ends in CloseScreen, where an ad
 * may come before the node is destroyed.
 */
#include "lobby/settings/feedback_ui.h"

#include "hub/gs.h"
#include "hub/img_loader.h"
#include "platform/ads/ads_manager.h"

namespace zorvat {

namespace {

constexpr int mostMessages = 3;
constexpr int adThreshold = 25;
constexpr Seconds fadeTime = 0.6s;
constexpr Seconds slideTime = 0.5s;
constexpr std::string_view mechat = "OwnFeedbackRow";
constexpr std::string_view oppochat = "FeedbackRow";

} // namespace

void FeedbackUI::onStart() {
    chatMessage.onSubmit([this] { sendChatMessage(); });
    for (const Feedbacks& entry : GS::Inst->_feedback)
        addRow(entry);
    scrollRect.scrollToEnd();
    OpenScreen(true);
}

void FeedbackUI::onAction(std::string_view id) {
    if (id == "send")
        sendChatMessage();
    else if (id == "close")
        OpenScreen(false);
    else
        Component::onAction(id);
}

void FeedbackUI::addRow(const Feedbacks& entry) const {
    // An own message whose date does not parse falls through to the last branch and is shown
    // without an age.
    if (!entry.me)
        Node::create(oppochat, chatContainer).find<Label>("text").setText(entry.message);
    else if (const auto date = parseDate(entry.cd))
        addOwnRow().setMarkup(Markup("{} \n\n<i>{}</i>", entry.message, GS::GetTimeElapsedString(*date)));
    else
        addOwnRow().setText(entry.message);
}

void FeedbackUI::showSent(const Feedbacks& entry) {
    if (entry.cd.empty()) {
        addOwnRow().setText(entry.message);
    } else {
        // The fallback date keeps an unreadable cd from dereferencing an empty optional.
        const std::string age = GS::GetTimeElapsedString(parseDate(entry.cd).value_or(earliestDate));
        addOwnRow().setMarkup(Markup("{} \n<i>{}</i>", entry.message, age));
    }
    scrollRect.scrollToEnd();
}

Label FeedbackUI::addOwnRow() const {
    const Node row = Node::create(mechat, chatContainer);
    attach<IMGLoader>(row.find("picture"))->LoadIMG(GS::Inst->_myDetail.profilePicUrl);
    return row.find<Label>("text");
}

void FeedbackUI::OpenScreen(bool isEnable) {
    playClick();
    if (isEnable)
        motion.slideIn(Side::Right, {.fade = fadeTime, .panel = slideTime, .delay = 0s});
    else
        motion.slideOut(Side::Right, [this] { CloseScreen(); },
                        {.fade = fadeTime, .panel = slideTime, .ease = Ease::InBack});
}

void FeedbackUI::sendChatMessage() {
    playClick();
    const std::string message = chatMessage.text();
    // The fourth message since opening stops here, with its text left in the field, because count
    // is 3 by then. An empty message does not use up a try.
    if (message.empty() || count == mostMessages)
        return;
    ++count;

    GS& gs = *GS::Inst;
    Json form{{"token", gs.deployment.token},
              {"message", message},
              {"me", "true"},
              {"uid", gs._myDetail._id},
              {"userName", gs._myDetail.username},
              {"pp", gs._myDetail.profilePicUrl},
              {"game_name", "zorvat_multiplayer"}};
    chatMessage.setText("");
    start(gs.DataFeedbackSendToServer("feedback", std::move(form)));
}

void FeedbackUI::CloseScreen() {
    const UIState state = GS::Inst->currentState;
    // At a table the banner returns, the login screen gets nothing, and elsewhere a roll of at
    // most 25 brings an interstitial.
    if (state == UIState::Play)
        AdsManager::Inst->showBanner();
    else if (state != UIState::Login && Chance::range(0, 100) <= adThreshold)
        AdsManager::Inst->showInterstitialAd();
    destroy();
}

} // namespace zorvat
