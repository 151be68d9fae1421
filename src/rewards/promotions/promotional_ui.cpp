/*
 * Shows a promotion banner over the lobby when a chain of conditions allows it, and opens its link
 * on a click. maybeShow is the gate and counts the showing; the popup then takes its own share of
 * the record, which keeps it alive while the popup is open.
 */
#include "rewards/promotions/promotional_ui.h"

#include "device/address_opener.h"
#include "hub/gs.h"
#include "hub/promotional_detail.h"
#include "rewards/promotions/banner.h"

namespace zorvat {

namespace {

constexpr Seconds panelTime = 0.5s;
constexpr PopupTiming timing{.panel = panelTime, .ease = Ease::OutExpo};

} // namespace

void PromotionalUI::maybeShow(const Node& lobby) {
    PromotionalDetail* promotion = GS::Inst->promotionalDetail.get();
    // With prob at 30, draws of 0 to 29 pass and 30 to 99 stop here.
    if (!promotion || !GS::internetAvail() || Chance::range(0, 100) >= promotion->prob)
        return;
    if (!promotion->_promMainTex || !promotion->_closeTex || promotion->displayCount > 0)
        return;
    GS::CustomeEvents("Promotional");
    create<PromotionalUI>(lobby);
    ++promotion->displayCount;
}

void PromotionalUI::onCreate() {
    motion.popIn(timing);
    _detail = GS::Inst->promotionalDetail;
    if (!_detail)
        return destroy();
    showPicture(*_prompBannerImg, _detail->_promMainTex, _detail->background_image);
    showPicture(*_closeImg, _detail->_closeTex, _detail->close_button);
}

void PromotionalUI::OnOfferUIClick(std::string_view id) {
    playClick();
    if (id == "close")
        HideAnimation();
    else if (id != "redirect")
        Component::onAction(id);
    else if (onlineOrToast())
        AddressOpener::Inst->open(_detail->redirectUrl);
}

void PromotionalUI::HideAnimation() {
    // A second click during the closing would otherwise start the animation again and schedule
    // another destroy.
    if (motion.closing())
        return;
    motion.popOut({}, timing);
    after(panelTime, Time::Real, [this] { destroy(); });
}

} // namespace zorvat
