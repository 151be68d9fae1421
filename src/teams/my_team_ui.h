#pragma once

#include "teams/badge_chooser.h"
#include "teams/team_browser.h"
#include "teams/team_info.h"

namespace zorvat {

/// The player's own teams: to look at, to leave and, for an owner, to edit.
class MyTeamUI : public Screen<MyTeamUI> {
public:
    void init(const Json& teams);
    void OpenScreen(bool isEnable);
    void OpenTeamInfo(const Json& team);
    void onTeamInfoOptions(std::string_view option);
    void leaveTeam(const Json& data) const;
    void onCity(const Json& places) const;

    Attached<TeamBrowser> browser{this, "browser", TeamBrowser::Scope::Mine};
    Attached<TeamForm> form{this, "form"};

private:
    void onAction(std::string_view id) override;
    void CloseScreen();
    void onEditTeam() const;
    void onUpdateTeam() const;
    void showBadgeAd() const;
    /// The start of a request about the team that was shown last.
    Json aboutShownTeam() const;

    Attached<TeamSheet> sheet{this, "sheet"};
    Attached<TeamInfo> teamInfo{this, "teamInfo"};
    Attached<TeamSheet> teamEdit{this, "teamEdit"};
    Attached<BadgeChooser> badges{this, "badges", form, [this] { showBadgeAd(); }};
    Label onlineTxt{this, "onlineTxt"};
    Button EditBtn{this, "EditBtn"};
    Json editTeamObj;
};

} // namespace zorvat
