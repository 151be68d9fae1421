#pragma once

#include "engine/engine.h"
#include "hub/img_loader.h"

namespace zorvat {

struct PromotionalDetail;

/// A banner for another of the maker's games.
class PromotionalUI : public Screen<PromotionalUI> {
public:
    /// By chance, once in a run, and only when its pictures have arrived.
    static void maybeShow(const Node& lobby);

    void OnOfferUIClick(std::string_view id);
    void HideAnimation();

private:
    void onCreate() override;
    void onAction(std::string_view id) override { OnOfferUIClick(id); }

    PopupMotion motion{Node(this, "dimmer"), Node(this, "bg")};
    Attached<IMGLoader> _prompBannerImg{this, "banner"};
    Attached<IMGLoader> _closeImg{this, "_closeImg"};
    std::shared_ptr<const PromotionalDetail> _detail;
};

} // namespace zorvat
