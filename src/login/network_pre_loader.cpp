/*
 * Compares the lost flag with the overlay on every update, and lets a tap open the network alert.
 */
#include "login/network_pre_loader.h"

#include "hub/gs.h"
#include "lobby/alert/alert_ui.h"

namespace zorvat {

namespace {

constexpr Seconds indicatorPause = 5s;

} // namespace

void NetworkPreLoader::onUpdate() {
    const bool lost = GS::Inst->isSocketDisconnect;
    // The overlay's own visibility serves as the last known state, so showing and hiding run once
    // per change.
    if (lost == overlay.active())
        return;
    if (lost)
        ShowNetworkError();
    else
        HideNetworkError();
}

void NetworkPreLoader::onAction(std::string_view id) {
    if (id != "network")
        return Component::onAction(id);
    playClick();
    AlertUI::Inst->InitNetworkPopupAlert();
}

void NetworkPreLoader::ShowNetworkError() {
    overlay.show();
    wifiIndicator.show();
}

void NetworkPreLoader::HideNetworkError() {
    overlay.hide();
    wifiIndicator.hide();
}

Sequence NetworkPreLoader::TemporaryHideIcon() {
    // Works on the scale, so a show() during the pause does not bring the indicator back early.
    wifiIndicator.setScale(0);
    co_await delay(indicatorPause, Time::Real);
    wifiIndicator.setScale(1);
}

} // namespace zorvat
