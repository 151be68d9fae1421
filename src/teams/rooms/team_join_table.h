#pragma once

#include "engine/engine.h"

namespace zorvat {

/// The popup that joins a team table by its code.
class TeamJoinTable : public Screen<TeamJoinTable> {
public:
    void onTableJoin();
    void OnCloseScreen();

private:
    void onCreate() override;
    void onAction(std::string_view id) override;

    InputField joinCodeField{this, "joinCodeField"};
    PopupMotion motion{Group(this, "BlurBG"), Node(this, "popup"), Node(this, "closeBtn")};
};

} // namespace zorvat
