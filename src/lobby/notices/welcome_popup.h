#pragma once

#include "engine/engine.h"

namespace zorvat {

/// Greets a new player at their first table.
class WelcomePopup : public Screen<WelcomePopup> {
public:
    void OnUIBtnClick(std::string_view id);
    void OpenScreen(bool isEnable);

private:
    void onStart() override;
    void onAction(std::string_view id) override { OnUIBtnClick(id); }

    /// Its one button comes when the card rests, so that it is where a finger finds it.
    PopupMotion motion{Node(this, "_blurBG"), Node(this, "popUp"), Node(this, "closeBtn")};
    Label title{this, "title"};
};

} // namespace zorvat
