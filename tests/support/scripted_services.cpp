/*
 * Looks up recorded ad loads by unit id and puts the scripted services in place of the vendors'
 * ones.
 */
#include "support/scripted_services.h"

#include "support/fake_device.h"

#include <algorithm>

namespace zorvat {

ScriptedAdNetwork::Load& ScriptedAdNetwork::last(std::string_view unitId) const {
    // The search runs from the back because loads are appended as they are requested, so a reload
    // of the same unit hides the older one.
    const auto found =
        std::find_if(loads.rbegin(), loads.rend(), [&](const auto& load) { return load->request.unitId == unitId; });
    if (found == loads.rend())
        throw std::logic_error("never loaded: " + std::string(unitId));
    return **found;
}

int ScriptedAdNetwork::loadsOf(std::string_view unitId) const {
    return static_cast<int>(
        std::ranges::count(loads, unitId, [](const auto& load) -> std::string_view { return load->request.unitId; }));
}

void createScriptedServices() {
    const Ref<AdNetworks> networks = fake<AdNetworks>();
    // The loop walks the addresses of the members, so each assignment lands in networks itself and
    // not in a copy.
    for (Ref<AdNetwork>* network : {&networks->google, &networks->orvix, &networks->meta})
        *network = fake<ScriptedAdNetwork>().get();
    fake<ScriptedConsent>();
    fake<ScriptedSocialNetwork>();
    fake<ScriptedGoogleAccounts>();
    fake<ScriptedCloud>();
    fake<ScriptedStore>();
    fake<ScriptedTray>();
}

} // namespace zorvat
