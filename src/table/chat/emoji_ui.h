/*
 * Declares the emoji picker and its cells. A pressed cell hands its index to the picker, which
 * sends it as an "emoji" message and closes.
 */
#pragma once

#include "table/chat/pack_picker.h"

namespace zorvat {

/// Offers the emoji of the player's activated packs.
class EmojiUI : public Screen<EmojiUI>, public PackPicker {
public:
    EmojiUI() : PackPicker(this, "emojiPack") {}

    void InitUI() { open(); }
    void SendEmoji(int index) { sendAndClose(index, "emoji"); }

private:
    // The cells are built here, so InitUI has only to open the panel.
    void onStart() override;
    void onAction(std::string_view id) override { OnUIBtnClick(id); }

    ScrollView container{this, "container"};
};

/// One emoji of the picker.
class EmojiCell : public View<EmojiCell> {
public:
    void init(int index);
    void emojiItemClick() const { EmojiUI::Inst->SendEmoji(no); }

    // Index into the table's emojis, and the value that is sent.
    int no = 0;

private:
    void onAction(std::string_view id) override { id == "sendEmoji" ? emojiItemClick() : Component::onAction(id); }

    Picture emoji{this, "emoji"};
};

} // namespace zorvat
