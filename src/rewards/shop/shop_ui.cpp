/*
 * Opens the goods shop and pages through its products, by button or by swipe. A new list that
 * comes while the shop is open replaces the pages in place, since openShop reuses the one instance
 * and InitList resets the strip first.
 */
#include "rewards/shop/shop_ui.h"

#include "hub/gs.h"
#include "lobby/dashboard_ui.h"
#include "rewards/shop/shop_cell.h"

namespace zorvat {

namespace {

constexpr double swipeDistance = 200;

} // namespace

void DashboardUI::openShop(const Json& data) const {
    if (!ShopUI::Inst)
        create<ShopUI>(node());
    ShopUI::Inst->InitList(data);
}

void ShopUI::onCreate() {
    listen(Stage::onPointer, [this](Stage::PointerPhase phase, Vec2 point) { followSwipe(phase, point); });
    motion.popIn();
}

void ShopUI::InitList(const Json& data) {
    const std::span<const Json> products = itemsOf(data);
    shopParent->reset(static_cast<int>(products.size()));
    for (const Json& entry : products) {
        const Ref<ShopCell> page = create<ShopCell>(shopParent->pages);
        page->Init(shopDetail(entry));
        motion.addButton(page->closeButton());
    }
}

void ShopUI::followSwipe(Stage::PointerPhase phase, Vec2 point) {
    if (phase == Stage::PointerPhase::Press)
        touchPos = point;
    if (phase != Stage::PointerPhase::Release || !touchPos)
        return;
    // A press at x 500 released at 250 gives -250, a swipe to the left, and turns to the next
    // page. Exactly 200 is still no swipe.
    if (const double moved = point.x - touchPos->x; std::abs(moved) > swipeDistance)
        shopParent->turn(moved < 0 ? "next" : "prev");
}

void ShopUI::onUIOptionClick(std::string_view str) {
    playClick();
    if (str == "close")
        destroy();
    else if (str == "next" || str == "prev")
        shopParent->turn(str);
    else
        Component::onAction(str);
}

} // namespace zorvat
