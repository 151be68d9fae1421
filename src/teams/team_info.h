#pragma once

#include "hub/img_loader.h"
#include "hub/json.h"
#include "teams/team_sheet.h"

namespace zorvat {

/// The popup with a team's figures and members. Its screen adds the buttons and one line of its own.
class TeamInfo : public TeamSheet {
public:
    void OpenTeamInfo(const Json& team);
    /// As its close button does: with the click sound.
    void dismiss();

private:
    void onAction(std::string_view id) override;

    Attached<IMGLoader> teamPP{this, "teamPP"};
    Label teamNameTxt{this, "teamNameTxt"};
    Label playerCapacityTxt{this, "playerCapacityTxt"};
    Label successTxt{this, "successTxt"};
    LazyList teamInfoContainer{this, "teamInfoContainer"};
};

} // namespace zorvat
