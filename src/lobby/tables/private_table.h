#pragma once

#include "engine/engine.h"

namespace zorvat {

/// Opens the popup for "createTable" or "joinTable" under the lobby; any other type opens nothing.
void openPrivateTablePopup(std::string_view type, const Node& lobby);

/// A popup of the lobby that asks whether to create a private table or to join one.
class PrivateTable : public Screen<PrivateTable> {
public:
    void OnPrivateTableAction(std::string_view type);

private:
    void onCreate() override;
    void onAction(std::string_view id) override { OnPrivateTableAction(id); }

    Group privateTableUI{this, "BlurBG"};
    Node Popup{this, "popup"};
    Node closeBtn{this, "closeBtn"};
    PopupMotion motion{privateTableUI, Popup, closeBtn};
};

} // namespace zorvat
