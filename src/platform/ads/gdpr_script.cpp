/*
 * Asks for consent and starts the Google ads when the consent status permits. At start it requests
 * a refresh and tries at once with the status it already has. The refresh then leads on through
 * onRefreshed, loadForm and onFormLoaded, linked by callbacks that thenRun builds, and
 * onFormLoaded tries to start the ads again.
 */
#include "platform/ads/gdpr_script.h"

#include "device/ad_consent.h"
#include "hub/gs.h"
#include "platform/ads/admob_ad_managar.h"

namespace zorvat {

bool GDPRScript::CanRequestAds() {
    const AdConsent::Status status = AdConsent::Inst->status();
    return status == AdConsent::Status::Obtained || status == AdConsent::Status::NotRequired;
}

const std::vector<std::string>& GDPRScript::TestDeviceIds() { return GS::Inst->deployment.TestDeviceIds; }

void GDPRScript::onStart() {
    AdConsent::Inst->refresh({.underAge = false, .testDevices = TestDeviceIds()}, thenRun(&GDPRScript::onRefreshed));
    // The status of the last run is good enough to begin with.
    startAdsIfAllowed();
}

std::function<void(const std::string&)> GDPRScript::thenRun(void (GDPRScript::*step)()) {
    return guard([this, step](const std::string& error) {
        if (error.empty())
            (this->*step)();
        else
            Log::warning("Consent error: {}", error);
    });
}

void GDPRScript::onRefreshed() {
    if (AdConsent::Inst->hasForm())
        loadForm();
}

void GDPRScript::loadForm() { AdConsent::Inst->loadForm(thenRun(&GDPRScript::onFormLoaded)); }

void GDPRScript::onFormLoaded() {
    const AdConsent::Status status = AdConsent::Inst->status();
    Log::info("Consent status: {}", static_cast<int>(status));
    // A form that has been shown leads back to loadForm, so the status is read anew each round.
    // The loop ends at the first status other than Required, or on an error.
    if (status == AdConsent::Status::Required)
        AdConsent::Inst->showForm(thenRun(&GDPRScript::loadForm));
    startAdsIfAllowed();
}

void GDPRScript::startAdsIfAllowed() {
    Log::info("CanRequestAds: {}", CanRequestAds());
    if (CanRequestAds())
        AdmobAdManagar::Inst->InitializeGoogleMobileAds();
}

} // namespace zorvat
