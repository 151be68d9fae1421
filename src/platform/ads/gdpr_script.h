#pragma once

#include "engine/scene/component.h"

namespace zorvat {

/// The consent gate: it starts the Google ad network once ads may be requested.
class GDPRScript : public Component {
public:
    static bool CanRequestAds();
    static const std::vector<std::string>& TestDeviceIds();

private:
    void onStart() override;

    /// The answer to one step of the consent service: an error is logged and ends the procedure.
    std::function<void(const std::string&)> thenRun(void (GDPRScript::*step)());
    void onRefreshed();
    void loadForm();
    void onFormLoaded();
    static void startAdsIfAllowed();
};

} // namespace zorvat
