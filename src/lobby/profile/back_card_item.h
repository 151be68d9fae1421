#pragma once

#include "hub/img_loader.h"

namespace zorvat {

/// One of the player's card backs, on their profile.
class BackCardItem : public View<BackCardItem> {
public:
    void init(int i);
    void updateCell(int i) const;
    void onPurchase();
    void onUse() const;
    void onHintOpenClose(bool show) const { message.setActive(show); }

    int cardIndex = 0;

private:
    void onAction(std::string_view id) override;
    /// The reward of the video, which is due even when the cell is gone.
    static void unlockCard(int index, const Node& watchAdBtn);

    Attached<IMGLoader> backcard{this, "backcard"};
    Node message{this, "message"};
    Node WatchAdBtn{this, "WatchAdBtn"};
    Button Use{this, "Use"};
};

} // namespace zorvat
