/*
 * Handles the chat that the server relays to the table. Phrases and emojis appear at the sender's
 * seat and are dropped if the sender has none, while typed messages go to the chat panel's
 * history. The unread badge keeps its number in its own label, and is cleared whenever the panel
 * is open.
 */
#include "hub/gs.h"
#include "table/chat/chat_cell_detail.h"
#include "table/chat/chat_ui.h"
#include "table/chat/custom_chat_ui.h"
#include "table/chat/emoji_render.h"
#include "table/chat/emoji_ui.h"
#include "table/gifts/gift_screen.h"
#include "table/play_ui.h"
#include "table/s_player.h"

namespace zorvat {

void PlayUI::ReceivedChat(const Json& data) const {
    const ChatCellDetail message(data);
    if (const Ref<SPlayer> seat = seatOfPlayer(message.userId))
        seat->openPlayerChatPop(message.msg);
}

void PlayUI::ReceivedEmoji(const Json& data) const {
    const ChatCellDetail message(data);
    const Ref<SPlayer> seat = seatOfPlayer(message.userId);
    const auto index = parseDigits(message.msg);
    // The message must be a number that has an emoji behind it, as it comes from the server.
    if (!seat || !index || !entryAt(emojis, *index))
        return;
    const Ref<EmojiRender> render = create<EmojiRender>(seat->node());
    render->node().setWorldPosition(seat->emojiPlace.worldPosition());
    render->showCloudEmoji(*index);
}

void PlayUI::CustomChatMessageArrived(const Json& data) const {
    const CustomChatUI& panel = customChat();
    // The message joins the history even when the panel is closed, so it is there on opening.
    panel.messageArrived(data);
    if (panel.isOpen())
        return clearUnreadCount();

    const std::string count = customChatCount.text();
    // An empty label counts as 0, so the first message gives "1" and "4" becomes "5". Text that is
    // no number is left alone.
    if (const auto unread = count.empty() ? 0 : parseLong(count))
        customChatCount.setText(std::to_string(addClamped(*unread, 1)));
    customChatCount.parent().setScale(1);
}

void PlayUI::clearUnreadCount() const {
    customChatCount.setText("0");
    customChatCount.parent().setScale(0);
}

CustomChatUI& PlayUI::customChat() const {
    return CustomChatUI::Inst ? *CustomChatUI::Inst : *create<CustomChatUI>(popups);
}

void PlayUI::destroyCustomChat() {
    if (CustomChatUI::Inst)
        CustomChatUI::Inst->destroy();
}

void PlayUI::resetTalk() const {
    // A picker that was left open would greet the player at the next table.
    if (ChatUI::Inst)
        ChatUI::Inst->destroy();
    if (EmojiUI::Inst)
        EmojiUI::Inst->destroy();
    giftScreenUI->CloseScreen();

    // An open panel keeps its history. One created just now starts closed and has nothing to
    // clear.
    if (const CustomChatUI& panel = customChat(); !panel.isOpen())
        panel.resetHistory();
}

} // namespace zorvat
