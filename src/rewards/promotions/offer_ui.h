#pragma once

#include "engine/engine.h"
#include "hub/img_loader.h"
#include "hub/json.h"

namespace zorvat {

struct OfferDetail {
    /// Downloads the banner, then the close button. The record must outlive the sequence.
    Sequence offerImageSet();

    std::string background_image;
    std::string close_button;
    std::string offer_id;
    Sprite _offerMainTex;
    Sprite _closeTex;
};

/// A special offer, which asks the maker's service whether it still holds.
class OfferUI : public Screen<OfferUI> {
public:
    void OnOfferUIClick(std::string_view id);
    void HideAnimation();

    /// To be filled before its first frame.
    OfferDetail _detail;

private:
    void onCreate() override;
    void onStart() override;
    void onAction(std::string_view id) override { OnOfferUIClick(id); }
    Sequence checkOfferURL() const;
    static void OfferDataSplit(const Json& answer);

    Node bg{this, "bg"};
    Attached<IMGTextureLoader> _offerBannerImg{this, "banner"};
    Attached<IMGTextureLoader> _closeImg{this, "_closeImg"};
};

} // namespace zorvat
