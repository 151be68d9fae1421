#pragma once

#include "hub/img_loader.h"
#include "hub/json.h"

namespace zorvat {

/// The share of its games that a team has won, in whole percent.
std::int64_t winRateOf(const Json& team);
/// The same as it is shown: "42.00%".
std::string successOf(const Json& team);
/// The team's "teamProfile", or the first badge without one.
std::string badgeOf(const Json& team);

/// One team in a list.
class TeamCell : public View<TeamCell> {
public:
    void Init(const Json& team);
    void onView() const;

private:
    void onAction(std::string_view id) override { id == "viewTeam" ? onView() : Component::onAction(id); }

    Attached<IMGLoader> profileImg{this, "profileImg"};
    Label teamNameTxt{this, "teamNameTxt"};
    Label playerCountTxt{this, "playerCountTxt"};
    Label successTxt{this, "successTxt"};
    Label teamCode{this, "teamCode"};
    std::string _id;
};

} // namespace zorvat
