#pragma once

#include "engine/scene/component.h"

namespace zorvat {

/// Facts about the device, and its small effects.
class DeviceInfo : public Service<DeviceInfo> {
public:
    /// The same for every run of this installation.
    virtual std::string uniqueId() const = 0;
    virtual std::string operatingSystem() const = 0;
    virtual std::string engineVersion() const = 0;
    virtual std::string model() const = 0;
    virtual std::string name() const = 0;
    virtual std::string type() const = 0;
    /// Any network at all; not knowing counts as yes.
    virtual bool reachable() const = 0;
    virtual void vibrate() = 0;
};

} // namespace zorvat
