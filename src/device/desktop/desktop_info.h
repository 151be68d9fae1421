#pragma once

#include "device/device_info.h"

namespace zorvat::desktop {

class DesktopInfo final : public DeviceInfo {
public:
    std::string uniqueId() const override;
    std::string operatingSystem() const override;
    std::string engineVersion() const override;
    std::string model() const override;
    std::string name() const override;
    std::string type() const override { return "Desktop"; }
    bool reachable() const override;
    /// A desktop has no motor.
    void vibrate() override {}

    /// Starts following the system's reachability report, once the start is over.
    void watchNetwork();
};

} // namespace zorvat::desktop
