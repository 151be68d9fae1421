#pragma once

#include "device/share_sheet.h"

namespace zorvat::desktop {

/// A desktop has no apps to share with, so the text is offered for copying.
class WindowShareSheet final : public ShareSheet {
public:
    void share(const Content& content) override;
};

} // namespace zorvat::desktop
