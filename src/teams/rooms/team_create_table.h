#pragma once

#include "hub/json.h"
#include "lobby/tables/wager_slider.h"

namespace zorvat {

/// The popup that creates a table for a team.
class TeamCreateTable : public Screen<TeamCreateTable> {
public:
    void init(const Json& teamNames);
    void OnPlayOptionsClick();
    void OnCloseScreen();

private:
    void onAction(std::string_view id) override;
    void AlertClose();
    /// The team-table lobby's team, or else the one picked here.
    std::optional<std::string> chosenTeam() const;

    Node selectTeam{this, "selectTeam"};
    Attached<WagerSlider> bet{this, "bet"};
    Toggle isQuick{this, "isQuick"};
    // The first entry of both lists is a prompt.
    Dropdown teams{this, "teams"};
    Dropdown players{this, "players"};
    std::vector<std::string> teamIds;
    PopupMotion motion{Group(this, "BlurBG"), Node(this, "popup"), Node(this, "closeBtn")};
};

} // namespace zorvat
