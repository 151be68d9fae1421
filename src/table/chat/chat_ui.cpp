/*
 * Fills the phrase picker with a title row and phrase buttons for each activated pack, then opens
 * it, and a pressed phrase is sent as the panel closes.
 */
#include "table/chat/chat_ui.h"

#include "hub/gs.h"

namespace zorvat {

void ChatUI::InitUI() {
    for (const ChatMessage& pack : GS::Inst->mychatPacks) {
        if (!pack.isActivated)
            continue;
        emptyObj.hide();
        Node::create("PhraseTitle", chatContainer.content()).find<Label>("title").setText(pack.title);
        for (const std::string& text : pack.texts)
            addPhrase(text);
    }
    open();
}

void ChatUI::addPhrase(const std::string& text) {
    const auto chatRender = Node::create("PhraseRow", chatContainer.content()).find<Button>("chatRender");
    chatRender.setText(text);
    // The text is captured by value, because the button outlives this call.
    chatRender.onClick([this, text] { sendChatMessage(text); });
}

} // namespace zorvat
