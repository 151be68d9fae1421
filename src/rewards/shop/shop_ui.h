#pragma once

#include "hub/json.h"
#include "rewards/shop/pager.h"

namespace zorvat {

/// The goods shop, one product to a page. The server opens it.
class ShopUI : public Screen<ShopUI> {
public:
    void InitList(const Json& data);
    void onUIOptionClick(std::string_view str);

private:
    void onCreate() override;
    void onAction(std::string_view id) override { onUIOptionClick(id); }
    void followSwipe(Stage::PointerPhase phase, Vec2 point);

    PopupMotion motion{Node(this, "BlurBG"), Node(this, "popup"), Node(this, "closeBtn")};
    Attached<Pager> shopParent{this, "shopParent"};
    /// Where the press began; empty when that was before the shop opened.
    std::optional<Vec2> touchPos;
};

} // namespace zorvat
