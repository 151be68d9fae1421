#pragma once

#include "table/chat/pack_picker.h"

namespace zorvat {

/// Offers the phrases of the player's activated chat packs.
class ChatUI : public Screen<ChatUI>, public PackPicker {
public:
    ChatUI() : PackPicker(this, "chatPack") {}

    void InitUI();
    void sendChatMessage(const std::string& text) { sendAndClose(text, "text"); }

private:
    void onAction(std::string_view id) override { OnUIBtnClick(id); }
    void addPhrase(const std::string& text);

    ScrollView chatContainer{this, "chatContainer"};
};

} // namespace zorvat
