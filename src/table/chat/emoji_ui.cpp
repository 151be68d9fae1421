/*
 * Fills the emoji picker with one cell for each known emoji of the activated packs.
 */
#include "table/chat/emoji_ui.h"

#include "hub/gs.h"
#include "table/play_ui.h"

namespace zorvat {

void EmojiUI::onStart() {
    const auto known = static_cast<int>(PlayUI::Inst->emojis.size());
    for (const ChatEmoji& pack : GS::Inst->myemojiPacks) {
        if (!pack.isActivated)
            continue;
        emptyObj.hide();
        // The end is exclusive: a pack from 10 to 30 with 25 known emojis gives cells 10 to 24.
        for (int index = std::max(pack.start, 0); index < std::min(pack.end, known); ++index)
            create<EmojiCell>(container.content())->init(index);
    }
}

void EmojiCell::init(int index) {
    no = index;
    emoji.setSprite(PlayUI::Inst->emojis.at(static_cast<std::size_t>(index)));
}

} // namespace zorvat
