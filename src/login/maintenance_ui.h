#pragma once

#include "engine/engine.h"

namespace zorvat {

/// Covers the game during a maintenance window, and keeps the link closed until that has passed.
class MaintenanceUI : public Screen<MaintenanceUI> {
public:
    /// The countdown to an announced window, for the screens that show it; empty when there is none.
    static inline Event<std::string_view> onNotice;

    /// Lets the link reconnect, and goes.
    void finish();

private:
    void onCreate() override;

    Sequence countDown();

    Label timeTxt{this, "timeTxt"};
};

} // namespace zorvat
