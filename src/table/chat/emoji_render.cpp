/*
 * Serves two uses of one view: showCloudEmoji plays an animated emoji and removes it after a
 * configured time, while Init shows a still one whose press goes to the open picker.
 */
#include "table/chat/emoji_render.h"

#include "hub/gs.h"
#include "table/chat/emoji_ui.h"

namespace zorvat {

namespace {

constexpr double cloudScale = 0.3;
constexpr Seconds shrinkTime = 1s;

} // namespace

void EmojiRender::showCloudEmoji(int index) {
    // A timer left from an earlier call would cut the new emoji short.
    pendingDestroy.cancel();
    animator.set("playing", true);
    btn.hide();

    const Node emoji = Node::create("AnimatedEmoji", animator);
    emoji.set("index", index);
    emoji.setScale(cloudScale);
    pendingDestroy = after(Seconds(GS::Inst->_config.emojiAutoDestorySec), [this] { AutoDestroy(); });
}

void EmojiRender::AutoDestroy() const { node().tween().scale(0).over(shrinkTime).thenDestroy(); }

void EmojiRender::Init(int index, const Sprite& picture) {
    _index = index;
    EmojiImage.setSprite(picture);
    btn.show();
}

void EmojiRender::onClick() const {
    if (EmojiUI::Inst)
        EmojiUI::Inst->SendEmoji(_index);
}

} // namespace zorvat
