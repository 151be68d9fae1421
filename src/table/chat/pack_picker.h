#pragma once

#include "engine/engine.h"
#include "hub/json.h"

namespace zorvat {

/// What the phrase picker and the emoji picker share: a panel that sends one thing and goes.
class PackPicker {
public:
    void OnUIBtnClick(std::string_view id);
    void CloseUI();

protected:
    /// `storeTab` is where the store opens from this panel.
    PackPicker(Component* screen, std::string_view storeTab) : screen(screen), storeTab(storeTab) {}

    void open();
    /// The message shows when the server relays it.
    void sendAndClose(const Json& msg, std::string_view type);

private:
    Component* screen;
    std::string_view storeTab;
    Group _UI{screen, "_UI"};
    Node panelRect{screen, "panelRect"};
    PopupMotion motion{_UI, panelRect, Node(screen, "closeBtn")};

protected:
    Node emptyObj{screen, "emptyObj"};
};

} // namespace zorvat
