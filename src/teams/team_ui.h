/*
 * Holds the explorer's parts as members, which are built in the order of their declaration and
 * call back into the screen.
 */
#pragma once

#include "teams/badge_chooser.h"
#include "teams/team_browser.h"
#include "teams/team_info.h"

namespace zorvat {

/// The team explorer: suggested teams, a search, joining, and the form for a new team.
class TeamUI : public Screen<TeamUI> {
public:
    void init(const Json& data);
    // True slides the sheet in. False plays the click, slides it out, then destroys the screen.
    void OpenScreen(bool isEnable);
    void OnUIBtnClick(std::string_view id);
    void OpenTeamInfo(const Json& team);
    void joinTeam(const Json& data) const;

    Attached<TeamBrowser> browser{this, "browser", TeamBrowser::Scope::All};
    Attached<TeamForm> form{this, "form"};

private:
    // The values index optionsImgs, so Join is 0, Search 1 and Create 2.
    enum Tab { Join, Search, Create };

    void onCreate() override;
    void onAction(std::string_view id) override;
    void selectTab(Tab tab) const;
    void joinByCode() const;
    void onTeamJoin() const;
    void onCreateTeam();
    // Closes without the click and the ad of OpenScreen(false).
    void directClose();
    void CloseScreen();
    void showBadgeAd() const;

    Attached<TeamSheet> sheet{this, "sheet"};
    Attached<TeamInfo> teamInfo{this, "teamInfo"};
    // Takes the form, so it must stay declared after it.
    Attached<BadgeChooser> badges{this, "badges", form, [this] { showBadgeAd(); }};
    std::vector<Button> optionsImgs = fields<Button>("optionsImgs");
    Node joinRow{this, "joinRow"};
    InputField joinCodeField{this, "joinCodeField"};
    Label activityTxt{this, "activityTxt"};
    /// Of the team in the info popup.
    std::string teamCode;
};

} // namespace zorvat
