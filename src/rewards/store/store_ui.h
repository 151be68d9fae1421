#pragma once

#include "engine/engine.h"
#include "hub/json.h"

namespace zorvat {

/// The chat packs and emoji packs, which a rewarded video unlocks for a day.
class StoreUI : public Screen<StoreUI> {
public:
    /// "emojiPack" opens it on the emoji tab, anything else on the chat tab.
    void Init(std::string_view action);
    void onUIClick(std::string_view str);
    void OpenScreen(bool isEnable);

    // The server has activated a pack. The hub's list takes that in whether or not a store is open.
    static void addChatPackId(const Json& obj);
    static void addEmojiPackId(const Json& obj);
    void startOrUpdateChatPack(int index, int timer, bool isPurchased) const;
    void startOrUpdateEmojiPack(int index, int timer, bool isPurchased) const;

private:
    enum Tab : std::size_t { Chat, Emoji };

    void onAction(std::string_view id) override { onUIClick(id); }
    void addCells() const;
    void showTab(Tab chosen) const;
    void CloseScreen();

    PopupMotion motion{Node(this, "UI"), Node(this, "popup"), Node(this, "closeBtn")};
    ScrollView chatStoreCellParent{this, "chatStoreCellParent"};
    ScrollView emojiStoreCellParent{this, "emojiStoreCellParent"};
    std::vector<Node> emojiCells = fields("emojiCells");
    std::vector<Node> Packs = fields("Packs");
    std::vector<Node> optionsImgs = fields("optionsImgs");
    Node freeChipsBtn{this, "freeChipsBtn"};
};

} // namespace zorvat
