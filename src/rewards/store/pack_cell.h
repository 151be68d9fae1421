#pragma once

#include "engine/engine.h"
#include "hub/records.h"

namespace zorvat {

/// A pack in the store: locked, counting down its unlock, or owned for good.
class PackCell : public Component {
public:
    void onClick(std::string_view type) const;
    /// Shows the server's answer to an unlock, in place of whatever was running.
    void restart(int timer, bool isPurchased);

protected:
    using Reward = void (*)(const std::string& packId);

    explicit PackCell(Reward reward) : reward(reward) {}
    void setup(const Pack& pack);

private:
    void onAction(std::string_view type) override { type == "watchAd" ? onClick(type) : Component::onAction(type); }
    void StartCollectChipTimer(int sec);
    void UpdateCollectTimer();
    void PackPurchased();

    Button watchAdTxt{this, "watchAdTxt"};
    Label watchAdInfo{this, "watchAdInfo"};
    Node purchasedObj{this, "purchasedObj"};
    Reward reward;
    Pack _details;
    std::chrono::seconds CollectTimeSpan{};
    Task tick;
};

class ChatPackCell : public PackCell {
public:
    ChatPackCell() : PackCell(enableChatPack) {}

    void setupChatPack(const ChatMessage& pack);
    static void enableChatPack(const std::string& id);

private:
    Label title{this, "title"};
    ScrollView cellContent{this, "cellContent"};
};

/// Its title and its pictures are the template's.
class EmojiPackCell : public PackCell {
public:
    EmojiPackCell() : PackCell(enableEmojiPack) {}

    void setupEmojiPack(const ChatEmoji& pack) { setup(pack); }
    static void enableEmojiPack(const std::string& id);
};

} // namespace zorvat
