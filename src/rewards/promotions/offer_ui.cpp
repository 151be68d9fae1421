/*
 * Runs a special offer's popup from entrance to exit, and asks a service about the offer when it
 * is clicked. offerImageSet fetches the pictures into the detail, and onStart shows them. A click
 * either starts the closing slide or, when online, posts the offer's id with the deployment's
 * token; OfferDataSplit then reads the answer and raises an alert for an expired offer.
 */
#include "rewards/promotions/offer_ui.h"

#include "hub/gs.h"
#include "hub/promotional_detail.h"
#include "lobby/alert/alert_ui.h"
#include "login/pre_loader.h"
#include "net/http.h"
#include "platform/ads/ads_manager.h"
#include "rewards/promotions/banner.h"

namespace zorvat {

namespace {

constexpr double slideDistance = 1000;
constexpr Seconds closingTime = 0.5s;
constexpr int adsInTenClosings = 4;

} // namespace

Sequence OfferDetail::offerImageSet() {
    co_await downloadPicture(background_image, _offerMainTex);
    co_await downloadPicture(close_button, _closeTex);
}

void OfferUI::onCreate() {
    node().setAlpha(0);
    node().tween().fade(1).over(0.3s);
    bg.setX(slideDistance);
    bg.setScale(0);
    bg.tween().scale(1).over(0.5s).ease(Ease::OutExpo);
    bg.tween().moveX(0).over(0.4s).ease(Ease::OutExpo);
}

// The detail is filled after creation, so the pictures wait for this step; in onCreate it could
// still be empty.
void OfferUI::onStart() {
    showPicture(*_offerBannerImg, _detail._offerMainTex, _detail.background_image);
    showPicture(*_closeImg, _detail._closeTex, _detail.close_button);
}

void OfferUI::OnOfferUIClick(std::string_view id) {
    playClick();
    if (id == "close")
        HideAnimation();
    else if (id != "offer")
        Component::onAction(id);
    else if (onlineOrToast())
        start(checkOfferURL());
}

void OfferUI::HideAnimation() {
    bg.setInteractable(false);
    bg.tween().moveX(-slideDistance).scale(0).over(closingTime).ease(Ease::OutExpo);
    after(closingTime, Time::Real, [this] {
        // A draw of 0 to 3 out of 0 to 9 brings an ad, so about four closings in ten.
        if (Chance::range(0, 10) < adsInTenClosings)
            AdsManager::Inst->showInterstitialAd();
        destroy();
    });
}

Sequence OfferUI::checkOfferURL() const {
    const Deployment& deployment = GS::Inst->deployment;
    if (deployment._offerCheckURL.empty())
        co_return;
    PreLoader::Inst->EnablePreloader();
    const Json body{{"offer_id", _detail.offer_id}, {"token", deployment.token}};
    const HttpResponse response = co_await Http::fetch(HttpRequest::postJson(deployment._offerCheckURL, body));
    // A body that cannot be parsed becomes a null Json, which OfferDataSplit handles like an error
    // answer.
    if (response.ok())
        OfferDataSplit(parseJson(response.body).value_or(Json()));
}

void OfferUI::OfferDataSplit(const Json& answer) {
    if (answer.is_null() || checkBOOLParseAndGetValue(answer, "error")) {
        PreLoader::Inst->DisablePreloader();
    } else if (checkBOOLParseAndGetValue(member(answer, "data"), "expired")) {
        PreLoader::Inst->DisablePreloader();
        AlertUI::Inst->InitAlert("Offer expired! Please try after some times.");
    }
}

} // namespace zorvat
