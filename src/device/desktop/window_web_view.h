#pragma once

#include "device/web_view.h"

namespace zorvat::desktop {

/// Qt WebEngine, which is loaded as a QML plugin with the first page.
class WindowWebViews final : public WebViews {
public:
    Ref<WebView> open(const Node& frame) override;
};

} // namespace zorvat::desktop
