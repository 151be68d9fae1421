#pragma once

#include "engine/engine.h"

namespace zorvat {

/// An emoji that floats over its sender for a while, or a still one to press.
class EmojiRender : public View<EmojiRender> {
public:
    void showCloudEmoji(int index);
    void AutoDestroy() const;

    void Init(int index, const Sprite& picture);
    void onClick() const;

private:
    void onAction(std::string_view id) override { id == "sendEmoji" ? onClick() : Component::onAction(id); }

    Picture EmojiImage{this, "EmojiImage"};
    Button btn{this, "btn"};
    Node animator{this, "animator"};
    int _index = 0;
    Task pendingDestroy;
};

} // namespace zorvat
