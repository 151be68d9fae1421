#pragma once

#include "engine/engine.h"

namespace zorvat {

/// Demands a newer version of the app. The player cannot close it.
class DownloadPopup : public Screen<DownloadPopup> {
public:
    static void OnUpdateApp();
    void onClose();

private:
    void onStart() override;
    void onAction(std::string_view id) override { id == "update" ? OnUpdateApp() : Component::onAction(id); }

    PopupMotion motion{Node(this, "_UI"), Node(this, "panelRect")};
};

} // namespace zorvat
