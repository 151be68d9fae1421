/*
 * Shows one toast at a time, keeping its node so the next can replace it.
 */
#pragma once

#include "device/toast.h"

namespace zorvat::desktop {

class WindowToast final : public Toast {
public:
    void show(std::string_view text, Seconds duration) override;

private:
    Node shown_;
};

} // namespace zorvat::desktop
