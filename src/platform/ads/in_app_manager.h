#pragma once

#include "engine/core/storage.h"
#include "engine/scene/component.h"

namespace zorvat {

class InAppManager : public Service<InAppManager> {
public:
    /// The switch for banners and interstitials. Once off, it stays off on this device.
    bool isAdsVisible() const { return Settings::getString("ADS", "YES") == "YES"; }
};

} // namespace zorvat
